// The arithmetic steps of the calculation: extended-precision operations that detect the
// invalid and zero-divide cases, and the checked store of a step's value into a double.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculation needs the 80-bit extended type");

namespace pl {

long double Mul(long double a, long double b); // zero times infinity: EInvalidOp
long double Div(long double a, long double b); // zero divisor: EZeroDivide (0/0: EInvalidOp)
long double Add(long double a, long double b); // opposite infinities: EInvalidOp
double Store(long double x);                   // a finite value past the double range: EOverflow

} // namespace pl
