#include "calc/errors.h"
#include "calc/model.h"
#include "calc/numbers.h"
#include "tests/support/recording_reporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace pl {
namespace {

using test::RecordingReporter;

int caliberPosition(std::string_view label)
{
    for (std::size_t i = 0; i < CaliberCurves.size(); ++i)
        if (CaliberCurves[i].Label == label)
            return static_cast<int>(i);
    ADD_FAILURE() << "no caliber " << label;
    return 0;
}

struct CurveCase {
    std::string_view caliber;
    double r;
    std::string shown;
    friend void PrintTo(const CurveCase& c, std::ostream* os)
    {
        *os << c.caliber << " mm at " << c.r << " t/h";
    }
};

class ReferenceCurve : public testing::TestWithParam<CurveCase> {};

TEST_P(ReferenceCurve, AtTheReferenceMediumEqualsTheCurve)
{
    RecordingReporter reporter;
    const CurveCase& c = GetParam();
    const int k = caliberPosition(c.caliber);
    EXPECT_EQ(FormatLoss(WaterLossKPa(k, c.r, reporter), '.'), c.shown);
    EXPECT_EQ(MediumLossKPa(k, c.r, ReferenceDensity, ReferenceViscosity, reporter),
              WaterLossKPa(k, c.r, reporter));
    EXPECT_TRUE(reporter.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceCurve,
    testing::Values(
        CurveCase{"3", 0, "1.450"}, CurveCase{"3", 1, "22661.973"},
        CurveCase{"3", 10, "512879.316"}, CurveCase{"6", 0, "0.870"}, CurveCase{"6", 1, "332.011"},
        CurveCase{"6", 10, "-9764.631"}, CurveCase{"25", 0, "0.285"}, CurveCase{"25", 1, "0.641"},
        CurveCase{"25", 10, "38.655"}, CurveCase{"40", 0, "1.003"}, CurveCase{"40", 1, "1.217"},
        CurveCase{"40", 10, "15.523"}, CurveCase{"50", 0, "0.358"}, CurveCase{"50", 1, "0.535"},
        CurveCase{"50", 10, "4.063"}, CurveCase{"80", 0, "-0.654"}, CurveCase{"80", 1, "-0.525"},
        CurveCase{"80", 10, "0.800"}, CurveCase{"100", 0, "-1.340"}, CurveCase{"100", 1, "-1.242"},
        CurveCase{"100", 10, "-0.325"}, CurveCase{"3", -1, "25937.790"},
        // The cube term is held in extended precision, which puts this just above the tie 267.7855.
        CurveCase{"40", 45, "267.786"}));

TEST(Model, CorrectsForDensityAndViscosity)
{
    RecordingReporter reporter;
    EXPECT_EQ(FormatLoss(MediumLossKPa(caliberPosition("25"), 10, 850, 20, reporter), '.'),
              "174.379");
    EXPECT_EQ(MediumLossKPa(caliberPosition("3"), 5, 998.2, 0, reporter), 0);
    EXPECT_TRUE(reporter.Messages.empty());
}

TEST(Model, NegativeViscosityIsADomainErrorThatGoesOn)
{
    RecordingReporter reporter;
    EXPECT_TRUE(std::isnan(MediumLossKPa(0, 1, 998.2, -1, reporter)));
    EXPECT_EQ(reporter.Messages, (std::vector<std::string>{"pow: DOMAIN error"}));
}

TEST(Power, ZeroAndDenormalsGivePlusZeroWithoutReport)
{
    RecordingReporter reporter;
    const double denormal = std::numeric_limits<double>::denorm_min();
    for (double x : {0.0, -0.0, denormal, -denormal})
        for (double y : {3.0, 2.0, 0.45}) {
            const long double result = pow(x, y, reporter);
            EXPECT_EQ(result, 0);
            EXPECT_FALSE(std::signbit(result)) << x << "^" << y;
        }
    EXPECT_TRUE(reporter.Messages.empty());
}

TEST(Power, IntegerPowersInAndOutsideTheBand)
{
    RecordingReporter reporter;
    const double big = 0x1p300;
    EXPECT_EQ(pow(-3, 3, reporter), -27);
    EXPECT_EQ(pow(-3, 2, reporter), 9);
    EXPECT_EQ(pow(-big, 3, reporter), -0x1p900L);
    EXPECT_EQ(pow(big, 2, reporter), 0x1p600L);
    EXPECT_EQ(pow(0x1p-400, 3, reporter), 0); // below the double range
    EXPECT_TRUE(reporter.Messages.empty());
}

TEST(Power, OverflowReportsAndGivesPlusInfinityEvenForANegativeCube)
{
    RecordingReporter reporter;
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(pow(-5.65e102, 3, reporter), inf);
    EXPECT_EQ(pow(1.35e154, 2, reporter), inf);
    EXPECT_NE(pow(5.64e102, 3, reporter), inf);
    EXPECT_NE(pow(1.34e154, 2, reporter), inf);
    EXPECT_EQ(reporter.Messages,
              (std::vector<std::string>{"pow: OVERFLOW error", "pow: OVERFLOW error"}));
}

TEST(Model, ReportsComeInOrderCubeSquareCorrection)
{
    RecordingReporter reporter;
    EXPECT_THROW(MediumLossKPa(caliberPosition("3"), 1e200, 998.2, -1, reporter), EInvalidOp);
    EXPECT_EQ(reporter.Messages,
              (std::vector<std::string>{"pow: OVERFLOW error", "pow: OVERFLOW error"}));

    reporter.Messages.clear();
    EXPECT_TRUE(std::isnan(MediumLossKPa(caliberPosition("50"), 1e200, 998.2, -1, reporter)));
    EXPECT_EQ(reporter.Messages,
              (std::vector<std::string>{"pow: OVERFLOW error", "pow: OVERFLOW error",
                                        "pow: DOMAIN error"}));
}

} // namespace
} // namespace pl
