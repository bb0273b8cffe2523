#include "calc/calibers.h"
#include "calc/model.h"
#include "sizing/increasing_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace pl {
namespace {

double slope(const TCaliberCurve& curve, double r)
{
    return 3 * curve.A3 * r * r + 2 * curve.A2 * r + curve.A1;
}

// The slope's zero between two flows where it has opposite signs, found by halving.
double bisectSlope(const TCaliberCurve& curve, double a, double b)
{
    EXPECT_LT(slope(curve, a) * slope(curve, b), 0) << curve.Label << " mm: no sign change";
    for (int i = 0; i < 200 && a != b; ++i) {
        const double middle = a + (b - a) / 2;
        if (middle == a || middle == b)
            break;
        (slope(curve, middle) * slope(curve, a) > 0 ? a : b) = middle;
    }
    return a;
}

// The reference curves rise from where their slope turns positive; the calibers with a
// negative A3 turn over again, and past their top the loss falls with the flow.
TEST(IncreasingRange, EveryCaliberMatchesTheSlopesRootsFoundByHalving)
{
    for (const TCaliberCurve& curve : CaliberCurves) {
        SCOPED_TRACE(std::string(curve.Label) + " mm");
        const auto range = IncreasingRange(curve);
        ASSERT_TRUE(range.has_value());

        if (curve.A1 < 0) {
            const double top = -curve.A2 / (3 * curve.A3); // the slope's highest point
            EXPECT_NEAR(range->Lower, bisectSlope(curve, 0, top), 1e-12 * top);
            EXPECT_GT(range->Lower, 0);
        } else {
            EXPECT_EQ(range->Lower, 0);
        }

        if (curve.A3 < 0) {
            ASSERT_TRUE(range->HasUpper());
            const double top = -curve.A2 / (3 * curve.A3);
            const double root = bisectSlope(curve, top, 1e9);
            EXPECT_NEAR(range->Upper, root, 1e-12 * root);
        } else {
            EXPECT_FALSE(range->HasUpper());
        }
    }
}

TEST(IncreasingRange, KnownLimits)
{
    struct Case {
        std::string_view caliber;
        double lower, upper; // rounded to four places; upper 0 for none
    };
    const Case cases[] = {
        {"4", 0.0027, 0.3508},   {"6", 0, 5.2526},    {"25", 0.0893, 62.8288},
        {"32", 0.3267, 98.0715}, {"40", 0, 424.5065}, {"100", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caliber) + " mm");
        const int position = CaliberPosition(c.caliber);
        ASSERT_NE(position, -1);
        const auto range = IncreasingRange(CaliberCurves[position]);
        ASSERT_TRUE(range.has_value());
        EXPECT_NEAR(range->Lower, c.lower, 5e-5);
        if (c.upper == 0)
            EXPECT_FALSE(range->HasUpper());
        else
            EXPECT_NEAR(range->Upper, c.upper, 5e-5);
    }
}

// Shapes no caliber has, so that the general rule is held to as well.
TEST(IncreasingRange, OtherShapesOfTheSlope)
{
    // slope r² - 3r + 2 = (r - 1)(r - 2): rising up to 1 and again from 2; the lasting stretch
    // counts
    const auto twoStretches = IncreasingRange({"", 1.0 / 3, -1.5, 2, 0});
    ASSERT_TRUE(twoStretches.has_value());
    EXPECT_NEAR(twoStretches->Lower, 2, 1e-15);
    EXPECT_FALSE(twoStretches->HasUpper());

    // slope -3r² - 1: never rising
    EXPECT_FALSE(IncreasingRange({"", -1, 0, -1, 0}).has_value());

    // slope -r + 2: a quadratic curve rising up to 2
    const auto quadratic = IncreasingRange({"", 0, -0.5, 2, 0});
    ASSERT_TRUE(quadratic.has_value());
    EXPECT_EQ(quadratic->Lower, 0);
    EXPECT_EQ(quadratic->Upper, 2);

    // a straight falling line, and a straight rising one
    EXPECT_FALSE(IncreasingRange({"", 0, 0, -1, 5}).has_value());
    const auto line = IncreasingRange({"", 0, 0, 1, 5});
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->Lower, 0);
    EXPECT_FALSE(line->HasUpper());
}

TEST(IncreasingRange, ContainsItsEnds)
{
    const TIncreasingRange range{0.5, 2};
    EXPECT_FALSE(range.Contains(0.4));
    EXPECT_TRUE(range.Contains(0.5));
    EXPECT_TRUE(range.Contains(2));
    EXPECT_FALSE(range.Contains(2.1));
    EXPECT_FALSE(range.Contains(-1));
    EXPECT_TRUE(TIncreasingRange{}.Contains(1e300));
}

} // namespace
} // namespace pl
