#include "extended.h"

#include "errors.h"

namespace pl {

namespace {

// Comparisons rather than classification calls: they stay on the FPU and cost next to nothing.
bool isInfinite(long double x)
{
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    return x == inf || x == -inf;
}

} // namespace

long double Mul(long double a, long double b)
{
    if ((a == 0 && isInfinite(b)) || (b == 0 && isInfinite(a)))
        throw EInvalidOp();
    return a * b;
}

long double Div(long double a, long double b)
{
    if (b == 0 && a == a) {
        if (a == 0)
            throw EInvalidOp();
        if (!isInfinite(a))
            throw EZeroDivide();
    }
    return a / b;
}

long double Add(long double a, long double b)
{
    if (isInfinite(a) && isInfinite(b) && (a > 0) != (b > 0))
        throw EInvalidOp();
    return a + b;
}

double Store(long double x)
{
    const double stored = static_cast<double>(x);
    if (isInfinite(stored) && !isInfinite(x))
        throw EOverflow();
    return stored;
}

} // namespace pl
