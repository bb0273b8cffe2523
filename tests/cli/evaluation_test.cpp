// From labels to the calculation: each label reaches the calculation as the right list position,
// the result is exactly the calculation's, and of several faults the calculation's order decides
// which one is reported.
#include "cli/options/evaluation.h"

#include "calc/calculate.h"
#include "calc/errors.h"
#include "calc/report_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pl {
namespace {

struct TPositionCase {
    TLabeledInput Labeled;
    TLossInput Expected; // the same calculation, by position
};

TLossInput ByPosition(int caliber, const char* density, int densityPos, const char* flow,
                      int flowPos, TViscosityMode mode, const char* viscosity, int viscosityPos,
                      int pressurePos)
{
    TLossInput input;
    input.CaliberPos = caliber;
    input.DensityText = density;
    input.DensityPos = densityPos;
    input.FlowText = flow;
    input.FlowPos = flowPos;
    input.Mode = mode;
    (mode == TViscosityMode::Dynamic ? input.DynamicText : input.KinematicText) = viscosity;
    (mode == TViscosityMode::Dynamic ? input.DynamicPos : input.KinematicPos) = viscosityPos;
    input.PressurePos = pressurePos;
    return input;
}

TEvaluation Direct(const TLossInput& input, std::vector<std::string>& reports)
{
    TReportList recorder(reports);
    TEvaluation result;
    try {
        const TLossOutcome outcome = CalculateLoss(input, '.', recorder);
        EXPECT_EQ(outcome.Kind, TOutcomeKind::Shown);
        result.Text = outcome.Text;
    } catch (const Exception& error) {
        result.Failed = true;
        result.Text = error.Message();
    }
    return result;
}

TEvaluation ByLabels(const TLabeledInput& labeled, std::vector<std::string>& reports)
{
    const TChoices choices;
    TEvaluator evaluator(choices);
    TReportList recorder(reports);
    TEvaluation result;
    evaluator.Evaluate(labeled, recorder, result);
    return result;
}

void PrintTo(const TPositionCase& c, std::ostream* os)
{
    *os << "caliber '" << c.Labeled.Caliber << "' density '" << c.Labeled.Density << "'";
}

class EvaluationPositionTest : public testing::TestWithParam<TPositionCase> {};

TEST_P(EvaluationPositionTest, GivesWhatTheCalculationGivesForThePositions)
{
    std::vector<std::string> reports;
    const TEvaluation result = ByLabels(GetParam().Labeled, reports);

    std::vector<std::string> expectedReports;
    const TEvaluation expected = Direct(GetParam().Expected, expectedReports);
    EXPECT_EQ(result.Failed, expected.Failed);
    EXPECT_EQ(result.Text, expected.Text);
    EXPECT_EQ(reports, expectedReports);
}

constexpr TViscosityMode Dyn = TViscosityMode::Dynamic;
constexpr TViscosityMode Kin = TViscosityMode::Kinematic;

INSTANTIATE_TEST_SUITE_P(
    Labels, EvaluationPositionTest,
    testing::Values(
        TPositionCase{{"25", "998.2", "", "10", "", "dynamic", "1.005", "", ""},
                      ByPosition(6, "998.2", 0, "10", 0, Dyn, "1.005", 1, 1)},
        TPositionCase{{"100", "62.4", "lb/ft3", "1200", "lb/min", "dynamic", "3", "cP", "psi"},
                      ByPosition(11, "62.4", 4, "1200", 13, Dyn, "3", 3, 10)},
        TPositionCase{{"4", "0.85", "G/CM3", "7.5", "kg/s", "kinematic", "12", "cSt\t", "mB"},
                      ByPosition(1, "0.85", 1, "7.5", 5, Kin, "12", 3, 4)},
        TPositionCase{{"15 ", "850", "kg/m3", "3", "T/MIN", "dynamic", "0.02", "pa.s", "毫米水柱"},
                      ByPosition(4, "850", 0, "3", 1, Dyn, "0.02", 0, 9)},
        TPositionCase{
            {"80", "1e3", "lb/Usgal", "2e4", "mg/h", "kinematic", "1", "ft2/h", "公斤/cm3"},
            ByPosition(10, "1e3", 7, "2e4", 9, Kin, "1", 8, 12)},
        TPositionCase{{"6", "998.2", "", "1", "", "dynamic", "1", "slug/(ft.s)", "ATM"},
                      ByPosition(2, "998.2", 0, "1", 0, Dyn, "1", 11, 6)},
        // Texts go to the calculation exactly: its number rules decide.
        TPositionCase{{"25", " 998.2 ", "", "10", "", "dynamic", "1.005", "", ""},
                      ByPosition(6, " 998.2 ", 0, "10", 0, Dyn, "1.005", 1, 1)},
        TPositionCase{{"25", "\t998.2", "", "10", "", "dynamic", "1.005", "", ""},
                      ByPosition(6, "\t998.2", 0, "10", 0, Dyn, "1.005", 1, 1)},
        TPositionCase{{"25", "998,2", "", "10", "", "dynamic", "1.005", "", ""},
                      ByPosition(6, "998,2", 0, "10", 0, Dyn, "1.005", 1, 1)},
        // Reports and errors of the calculation come through unchanged.
        TPositionCase{{"3", "-998.2", "", "1", "", "kinematic", "1", "", ""},
                      ByPosition(0, "-998.2", 0, "1", 0, Kin, "1", 1, 1)},
        TPositionCase{{"3", "998.2", "", "1e200", "", "dynamic", "1.005", "", ""},
                      ByPosition(0, "998.2", 0, "1e200", 0, Dyn, "1.005", 1, 1)},
        TPositionCase{{"50", "0", "", "1", "", "dynamic", "-1", "", ""},
                      ByPosition(9, "0", 0, "1", 0, Dyn, "-1", 1, 1)},
        TPositionCase{{"3", "1e309", "", "x", "", "dynamic", "1", "", ""},
                      ByPosition(0, "1e309", 0, "x", 0, Dyn, "1", 1, 1)}));

struct TOrderCase {
    const char* Name;
    TLabeledInput Labeled;
    std::string Error;
};

void PrintTo(const TOrderCase& c, std::ostream* os)
{
    *os << c.Name;
}

class EvaluationOrderTest : public testing::TestWithParam<TOrderCase> {};

TEST_P(EvaluationOrderTest, ReportsTheFirstFaultInTheCalculationsOrder)
{
    std::vector<std::string> reports;
    const TEvaluation result = ByLabels(GetParam().Labeled, reports);
    EXPECT_TRUE(result.Failed);
    EXPECT_EQ(result.Text, GetParam().Error);
}

const std::string DensityUnits =
    "(valid: kg/m3, g/cm3, kg/cm3, g/m3, lb/ft3, lb/Ukgal, lb/in3, lb/Usgal, lb/bbl)";
const std::string Calibers = "(valid: 3, 4, 6, 10, 15, 20, 25, 32, 40, 50, 80, 100)";

INSTANTIATE_TEST_SUITE_P(
    Faults, EvaluationOrderTest,
    testing::Values(
        TOrderCase{"DensityTextBeforeItsUnit",
                   {"7", "abc", "kg", "10", "", "dynamic", "1", "", ""},
                   "'abc' is not a valid floating point value"},
        TOrderCase{"DensityUnitBeforeFlowText",
                   {"7", "1", "kg", "x", "", "dynamic", "1", "", ""},
                   "unknown density unit 'kg' " + DensityUnits},
        TOrderCase{"FlowTextBeforeFlowUnit",
                   {"25", "1", "", "", "t/d", "dynamic", "1", "", ""},
                   "'' is not a valid floating point value"},
        TOrderCase{
            "FlowUnitBeforeViscosity",
            {"25", "1", "", "1", "t/d", "dynamic", "x", "", ""},
            "unknown flow unit 't/d' (valid: t/h, t/min, t/s, kg/h, kg/min, kg/s, g/h, g/min, g/s, "
            "mg/h, mg/min, mg/s, lb/h, lb/min, lb/s)"},
        TOrderCase{"ViscosityTextBeforeMode",
                   {"25", "1", "", "1", "", "fluid", "x", "", ""},
                   "'x' is not a valid floating point value"},
        TOrderCase{"ModeBeforePressureUnit",
                   {"25", "1", "", "1", "", "fluid", "1", "", "bar"},
                   "unknown viscosity mode 'fluid' (valid: dynamic, kinematic)"},
        TOrderCase{"EmptyMode",
                   {"25", "1", "", "1", "", "", "1", "", ""},
                   "unknown viscosity mode '' (valid: dynamic, kinematic)"},
        TOrderCase{"ViscosityUnitOfTheMode",
                   {"25", "1", "", "1", "", "kinematic", "1", "cP", ""},
                   "unknown kinematic viscosity unit 'cP' (valid: m2/s, mm2/s, St, cSt, m2/h, "
                   "in2/s, ft2/s, in2/h, "
                   "ft2/h)"},
        TOrderCase{
            "DynamicUnitOfTheMode",
            {"25", "1", "", "1", "", "dynamic", "1", "cSt", ""},
            "unknown dynamic viscosity unit 'cSt' (valid: Pa·s, mPa·s, P, cP, kgf·s/m2, pdl·s/ft2, "
            "lbf·s/ft2, lbf·h/ft2, reyn, lbf·s/in2, lb/(ft·h), slug/(ft·s))"},
        TOrderCase{"PressureUnitBeforeCaliber",
                   {"7", "1", "", "1", "", "dynamic", "1", "", "hPa"},
                   "unknown pressure unit 'hPa' (valid: Mpa, kPa, Pa, B, mB, torr, ATM, mmHg, "
                   "inHg, 毫米水柱, psi, "
                   "psf, 公斤/cm3)"},
        TOrderCase{"CaliberLast",
                   {"7", "1", "", "1", "", "dynamic", "1", "", ""},
                   "unknown caliber '7' " + Calibers},
        TOrderCase{"EmptyCaliber",
                   {"", "1", "", "1", "", "dynamic", "1", "", ""},
                   "unknown caliber '' " + Calibers},
        // A viscosity that overflows when it is stored is reported before the caliber check.
        TOrderCase{"ViscosityOverflowBeforeCaliber",
                   {"7", "1", "", "1", "", "dynamic", "1e308", "Pa·s", ""},
                   "Floating point overflow"}),
    [](const testing::TestParamInfo<TOrderCase>& info) { return info.param.Name; });

} // namespace
} // namespace pl
