#include "calc/calibers.h"
#include "calc/errors.h"
#include "calc/model.h"
#include "calc/numbers.h"
#include "calc/report_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace pl {
namespace {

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
    std::vector<std::string> reports;
    TReportList reporter(reports);
    const CurveCase& c = GetParam();
    const int k = CaliberPosition(c.caliber);
    EXPECT_EQ(FormatLoss(WaterLossKPa(k, c.r, reporter), '.'), c.shown);
    EXPECT_EQ(MediumLossKPa(k, c.r, ReferenceDensity, ReferenceViscosity, reporter),
              WaterLossKPa(k, c.r, reporter));
    EXPECT_TRUE(reports.empty());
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
    std::vector<std::string> reports;
    TReportList reporter(reports);
    EXPECT_EQ(FormatLoss(MediumLossKPa(CaliberPosition("25"), 10, 850, 20, reporter), '.'),
              "174.379");
    EXPECT_EQ(MediumLossKPa(CaliberPosition("3"), 5, 998.2, 0, reporter), 0);
    EXPECT_TRUE(reports.empty());
}

TEST(Model, NegativeViscosityIsADomainErrorThatGoesOn)
{
    std::vector<std::string> reports;
    TReportList reporter(reports);
    EXPECT_TRUE(std::isnan(MediumLossKPa(0, 1, 998.2, -1, reporter)));
    EXPECT_EQ(reports, (std::vector<std::string>{"pow: DOMAIN error"}));
}

TEST(Model, ReportsComeInOrderCubeSquareCorrection)
{
    std::vector<std::string> reports;
    TReportList reporter(reports);
    EXPECT_THROW(MediumLossKPa(CaliberPosition("3"), 1e200, 998.2, -1, reporter), EInvalidOp);
    EXPECT_EQ(reports, (std::vector<std::string>{"pow: OVERFLOW error", "pow: OVERFLOW error"}));

    reports.clear();
    EXPECT_TRUE(std::isnan(MediumLossKPa(CaliberPosition("50"), 1e200, 998.2, -1, reporter)));
    EXPECT_EQ(reports, (std::vector<std::string>{"pow: OVERFLOW error", "pow: OVERFLOW error",
                                                 "pow: DOMAIN error"}));
}

} // namespace
} // namespace pl
