#include "calc/power.h"
#include "calc/report_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pl {
namespace {

TEST(Power, ZeroAndDenormalsGivePlusZeroWithoutReport)
{
    std::vector<std::string> reports;
    TReportList reporter(reports);
    const double denormal = std::numeric_limits<double>::denorm_min();
    for (double x : {0.0, -0.0, denormal, -denormal})
        for (double y : {3.0, 2.0, 0.45}) {
            const long double result = ReportedPower(x, y, reporter);
            EXPECT_EQ(result, 0);
            EXPECT_FALSE(std::signbit(result)) << x << "^" << y;
        }
    EXPECT_TRUE(reports.empty());
}

TEST(Power, IntegerPowersInAndOutsideTheBand)
{
    std::vector<std::string> reports;
    TReportList reporter(reports);
    const double big = 0x1p300;
    EXPECT_EQ(ReportedPower(-3, 3, reporter), -27);
    EXPECT_EQ(ReportedPower(-3, 2, reporter), 9);
    EXPECT_EQ(ReportedPower(-big, 3, reporter), -0x1p900L);
    EXPECT_EQ(ReportedPower(big, 2, reporter), 0x1p600L);
    EXPECT_EQ(ReportedPower(0x1p-400, 3, reporter), 0); // below the double range
    EXPECT_TRUE(reports.empty());
}

TEST(Power, OverflowReportsAndGivesPlusInfinityEvenForANegativeCube)
{
    std::vector<std::string> reports;
    TReportList reporter(reports);
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(ReportedPower(-5.65e102, 3, reporter), inf);
    EXPECT_EQ(ReportedPower(1.35e154, 2, reporter), inf);
    EXPECT_NE(ReportedPower(5.64e102, 3, reporter), inf);
    EXPECT_NE(ReportedPower(1.34e154, 2, reporter), inf);
    EXPECT_EQ(reports, (std::vector<std::string>{"pow: OVERFLOW error", "pow: OVERFLOW error"}));
}

} // namespace
} // namespace pl
