// The medium's first fault, named by the entry it lies in, found by the calculation itself.
#include "sizing/medium_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pl {
namespace {

struct TFaultCase {
    const char* Name;
    TLossInput Input;
    std::optional<TMediumEntry> Entry; // none: every entry reads
    bool UnitNotSelected;
    std::string Message;
};

TLossInput medium(std::string density, std::string flow, std::string viscosity)
{
    TLossInput input;
    input.DensityText = std::move(density);
    input.FlowText = std::move(flow);
    input.DynamicText = std::move(viscosity);
    return input;
}

TLossInput withPositions(TLossInput input, int density, int flow, int viscosity, int pressure)
{
    input.DensityPos = density;
    input.FlowPos = flow;
    input.DynamicPos = viscosity;
    input.PressurePos = pressure;
    return input;
}

TLossInput kinematic(TLossInput input, std::string viscosity)
{
    input.Mode = TViscosityMode::Kinematic;
    input.KinematicText = std::move(viscosity);
    return input;
}

const std::string NotANumber = "'abc' is not a valid floating point value";

TEST(MediumFault, NamesTheFirstEntryInTheCalculationsOrder)
{
    const TFaultCase cases[] = {
        {"readable", medium("998.2", "10", "1.005"), std::nullopt, false, ""},
        {"density", medium("abc", "x", "y"), TMediumEntry::Density, false, NotANumber},
        {"flow", medium("998.2", "abc", "y"), TMediumEntry::Flow, false, NotANumber},
        {"viscosity", medium("998.2", "10", "abc"), TMediumEntry::Viscosity, false, NotANumber},
        {"kinematic", kinematic(medium("1", "1", ""), "abc"), TMediumEntry::Viscosity, false,
         NotANumber},
        {"density overflow", medium("1e308", "1", "1"), std::nullopt, false, ""},
        {"density overflow by its unit", withPositions(medium("1e308", "1", "1"), 2, 0, 1, 1),
         TMediumEntry::Density, false, "Floating point overflow"},
        {"flow overflow by its unit", withPositions(medium("1", "1e308", "1"), 0, 2, 1, 1),
         TMediumEntry::Flow, false, "Floating point overflow"},
        // ν·ρ overflows only with this density: still the viscosity's fault.
        {"kinematic times density", kinematic(medium("1e300", "1", ""), "1e300"),
         TMediumEntry::Viscosity, false, "Floating point overflow"},
        {"density unit", withPositions(medium("1", "abc", "1"), -1, 0, 1, 1), TMediumEntry::Density,
         true, ""},
        {"flow unit", withPositions(medium("1", "1", "abc"), 0, -1, 1, 1), TMediumEntry::Flow, true,
         ""},
        {"viscosity unit", withPositions(medium("1", "1", "1"), 0, 0, -1, 1),
         TMediumEntry::Viscosity, true, ""},
        {"pressure unit", withPositions(medium("1", "1", "1"), 0, 0, 1, -1), TMediumEntry::Pressure,
         true, ""},
        {"comma under a point", medium("998,2", "10", "1.005"), TMediumEntry::Density, false,
         "'998,2' is not a valid floating point value"},
    };
    for (const TFaultCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<TMediumFault> fault = FindMediumFault(c.Input, '.');
        ASSERT_EQ(fault.has_value(), c.Entry.has_value());
        if (!fault)
            continue;
        EXPECT_EQ(fault->Entry, *c.Entry);
        EXPECT_EQ(fault->UnitNotSelected, c.UnitNotSelected);
        EXPECT_EQ(fault->Message, c.Message);
    }
}

TEST(MediumFault, ReadsWithTheGivenSeparator)
{
    EXPECT_FALSE(FindMediumFault(medium("998,2", "10", "1,005"), ',').has_value());
    const std::optional<TMediumFault> fault = FindMediumFault(medium("998,2", "1.5", "1"), ',');
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->Entry, TMediumEntry::Flow);
    EXPECT_EQ(fault->Message, "'1.5' is not a valid floating point value");
}

} // namespace
} // namespace pl
