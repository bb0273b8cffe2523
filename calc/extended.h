// The arithmetic steps of the calculation: extended-precision operations that detect the
// invalid and zero-divide cases, and the checked store of a step's value into a double.
// They are inline because every step of every calculation runs through them; raising an error
// stays out of line.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculation needs the 80-bit extended type");

namespace pl {

[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

// Comparisons rather than classification calls: they stay on the FPU and cost next to nothing.
[[gnu::always_inline]] inline bool IsInfinite(long double x)
{
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    return x == inf || x == -inf;
}

// Zero times infinity is invalid.
[[gnu::always_inline]] inline long double Mul(long double a, long double b)
{
    if ((a == 0 && IsInfinite(b)) || (b == 0 && IsInfinite(a)))
        RaiseInvalidOp();
    return a * b;
}

// A zero divisor: 0/0 is invalid, a finite dividend a division by zero; infinity or NaN pass.
[[gnu::always_inline]] inline long double Div(long double a, long double b)
{
    if (b == 0 && a == a && !IsInfinite(a))
        a == 0 ? RaiseInvalidOp() : RaiseZeroDivide();
    return a / b;
}

// Opposite infinities added are invalid.
[[gnu::always_inline]] inline long double Add(long double a, long double b)
{
    if (IsInfinite(a) && IsInfinite(b) && (a > 0) != (b > 0))
        RaiseInvalidOp();
    return a + b;
}

// A finite value that rounds past the double range overflows; infinities and NaN pass.
[[gnu::always_inline]] inline double Store(long double x)
{
    const double stored = static_cast<double>(x);
    if (IsInfinite(stored) && !IsInfinite(x))
        RaiseOverflow();
    return stored;
}

} // namespace pl
