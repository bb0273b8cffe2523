// The flows on which a caliber's reference curve rises: the r >= 0 where its slope
// 3·A3·r² + 2·A2·r + A1 is positive. Outside it the curve is no meaningful reading of the meter.
#pragma once

#include "calc/calibers.h"
#include "calc/model.h"

#include <cmath>
#include <limits>
#include <optional>

namespace pl {

struct TIncreasingRange {
    double Lower = 0;                                       // t/h; above 0 when A1 is negative
    double Upper = std::numeric_limits<double>::infinity(); // t/h; infinite when it keeps rising

    bool HasUpper() const { return std::isfinite(Upper); }
    bool Contains(double r) const { return r >= Lower && r <= Upper; }
};

// Computed from the coefficients. Where the slope is positive on two separate stretches (A3 > 0
// with both roots positive) the range is the unbounded one; nullopt when the curve never rises.
std::optional<TIncreasingRange> IncreasingRange(const TCaliberCurve& curve);

} // namespace pl
