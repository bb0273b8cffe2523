#include "chart/ticks.h"

#include <cmath>

namespace pl {

TAxisScale RoundScale(double lo, double hi, int count, bool widen)
{
    if (!(hi > lo)) {
        const double half = lo == 0 ? 1 : std::abs(lo) / 2;
        lo -= half;
        hi += half;
    }
    const double raw = (hi - lo) / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double scaled = raw / power;
    const double step = (scaled < 1.5 ? 1 : scaled < 3 ? 2 : scaled < 7 ? 5 : 10) * power;
    if (widen) {
        lo = std::floor(lo / step) * step;
        hi = std::ceil(hi / step) * step;
    }

    TAxisScale scale{lo, hi, step, {}};
    // Ticks as integer multiples of step, so that none drifts by repeated addition.
    const double slack = step * 1e-9;
    for (double k = std::ceil((lo - slack) / step); k * step <= hi + slack; ++k)
        scale.Ticks.push_back(k == 0 ? 0 : k * step);
    return scale;
}

} // namespace pl
