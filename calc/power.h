// The power operation of the loss model, with its error reports: integer powers for the curve's
// cube and square, a real power for the viscosity correction.
#pragma once

#include <string>

namespace pl {

// Receives the power function's error reports ("pow: DOMAIN error", "pow: OVERFLOW error");
// the calculation goes on after each one.
class TPowReporter {
public:
    virtual ~TPowReporter() = default;
    virtual void Report(const std::string& message) = 0;
};

// x raised to y (the exponents 3, 2 and 0.45) in extended precision. A negative base with a real
// exponent reports "pow: DOMAIN error" and gives NaN; a cube or square past the double range
// reports "pow: OVERFLOW error" and gives infinity.
long double ReportedPower(double x, double y, TPowReporter& reporter);

} // namespace pl
