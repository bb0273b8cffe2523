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

// Raising is kept out of line so that the operations stay small enough to be inlined.
template <typename E>
[[noreturn, gnu::cold, gnu::noinline]] void raise()
{
    throw E();
}

} // namespace

long double Mul(long double a, long double b)
{
    if ((a == 0 && isInfinite(b)) || (b == 0 && isInfinite(a)))
        raise<EInvalidOp>();
    return a * b;
}

long double Div(long double a, long double b)
{
    if (b == 0 && a == a && !isInfinite(a))
        a == 0 ? raise<EInvalidOp>() : raise<EZeroDivide>();
    return a / b;
}

long double Add(long double a, long double b)
{
    if (isInfinite(a) && isInfinite(b) && (a > 0) != (b > 0))
        raise<EInvalidOp>();
    return a + b;
}

double Store(long double x)
{
    const double stored = static_cast<double>(x);
    if (isInfinite(stored) && !isInfinite(x))
        raise<EOverflow>();
    return stored;
}

} // namespace pl
