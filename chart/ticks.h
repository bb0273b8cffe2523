// Axis scales with ticks at round values (1, 2 or 5 times a power of ten).
#pragma once

#include <vector>

namespace pl {

struct TAxisScale {
    double Lo = 0;
    double Hi = 1;
    double Step = 1;
    std::vector<double> Ticks; // ascending multiples of Step within [Lo, Hi]
};

// About count ticks over [lo, hi]. With widen the ends move out to the nearest ticks; an empty
// range becomes a span around lo.
TAxisScale RoundScale(double lo, double hi, int count, bool widen);

} // namespace pl
