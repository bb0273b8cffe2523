#include "extended.h"

#include "errors.h"

#include <cmath>

namespace pl {

long double Mul(long double a, long double b)
{
    if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0))
        throw EInvalidOp();
    return a * b;
}

long double Div(long double a, long double b)
{
    if (b == 0 && !std::isnan(a)) {
        if (a == 0)
            throw EInvalidOp();
        if (!std::isinf(a))
            throw EZeroDivide();
    }
    return a / b;
}

long double Add(long double a, long double b)
{
    if (std::isinf(a) && std::isinf(b) && std::signbit(a) != std::signbit(b))
        throw EInvalidOp();
    return a + b;
}

double Store(long double x)
{
    const double stored = static_cast<double>(x);
    if (std::isinf(stored) && std::isfinite(x))
        throw EOverflow();
    return stored;
}

} // namespace pl
