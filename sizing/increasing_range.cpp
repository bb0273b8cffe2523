#include "sizing/increasing_range.h"

#include "calc/calibers.h"

#include <utility>
#include <vector>

namespace pl {

namespace {

// The slope a·r² + b·r + c, with a = 3·A3, b = 2·A2, c = A1.
struct TSlope {
    long double a, b, c;

    long double At(long double r) const { return (a * r + b) * r + c; }

    // The roots where the slope changes sign, ascending (a double root changes nothing).
    std::vector<long double> SignChanges() const
    {
        if (a == 0)
            return b == 0 ? std::vector<long double>{} : std::vector<long double>{-c / b};
        const long double discriminant = b * b - 4 * a * c;
        if (discriminant <= 0)
            return {};
        // The stable form: no cancellation between b and the root of the discriminant.
        const long double q = -0.5L * (b + std::copysign(std::sqrt(discriminant), b));
        long double first = q / a;
        long double second = c / q;
        if (first > second)
            std::swap(first, second);
        return {first, second};
    }
};

} // namespace

std::optional<TIncreasingRange> IncreasingRange(const TCaliberCurve& curve)
{
    const TSlope slope{3.0L * curve.A3, 2.0L * curve.A2, curve.A1};

    // The sign changes split r >= 0 into stretches of one sign each; keep the last rising one.
    std::vector<long double> ends{0};
    for (long double root : slope.SignChanges())
        if (root > 0)
            ends.push_back(root);

    std::optional<TIncreasingRange> range;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const bool last = i + 1 == ends.size();
        const long double lower = ends[i];
        const long double inside = last ? 2 * lower + 1 : (lower + ends[i + 1]) / 2;
        if (slope.At(inside) > 0)
            range = TIncreasingRange{double(lower), last ? std::numeric_limits<double>::infinity()
                                                         : double(ends[i + 1])};
    }
    return range;
}

} // namespace pl
