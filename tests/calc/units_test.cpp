#include "calc/units.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace pl {
namespace {

TEST(Catalogues, HaveTheirLengthsAndEndLabels)
{
    struct Row {
        TCatalogue catalogue;
        std::size_t size;
        std::string_view first;
        std::string_view last;
    };
    const Row rows[] = {
        {DensityUnits, 9, "kg/m3", "lb/bbl"},
        {MassUnits, 5, "t", "lb"},
        {TimeUnits, 3, "h", "s"},
        {DynamicViscosityUnits, 12, "Pa·s", "slug/(ft·s)"},
        {KinematicViscosityUnits, 9, "m2/s\t", "ft2/h"},
        {PressureUnits, 13, "Mpa", "公斤/cm3"},
    };
    for (const Row& row : rows) {
        ASSERT_EQ(row.catalogue.size(), row.size) << row.first;
        EXPECT_EQ(row.catalogue.front().Label, row.first);
        EXPECT_EQ(row.catalogue.back().Label, row.last);
    }
}

TEST(Catalogues, LabelsKeepTheirBlanksAndTabs)
{
    EXPECT_EQ(PressureUnits[4].Label, "mB  ");
    EXPECT_EQ(DynamicViscosityUnits[1].Label, "mPa\u00b7s");
    for (std::size_t i = 0; i + 1 < KinematicViscosityUnits.size(); ++i)
        EXPECT_EQ(KinematicViscosityUnits[i].Label.back(), '\t') << i;
    EXPECT_EQ(Labels(PressureUnits)[9], "毫米水柱");
}

TEST(Catalogues, FlowLabelsAreMassPerTimeInListOrder)
{
    const std::vector<std::string> labels = FlowUnitLabels();
    ASSERT_EQ(labels.size(), 15u);
    EXPECT_EQ(labels[0], "t/h");
    EXPECT_EQ(labels[4], "kg/min");
    EXPECT_EQ(labels[11], "mg/s");
    EXPECT_EQ(labels[14], "lb/s");
}

TEST(Catalogues, TimeFactorsAreTheRoundedConstants)
{
    // Not 1/60 and 1/3600: the flow results depend on these exact doubles.
    EXPECT_EQ(TimeUnits[1].Factor, 0.016666666666667);
    EXPECT_NE(TimeUnits[1].Factor, 1.0 / 60);
    EXPECT_EQ(TimeUnits[2].Factor, 0.00027777777777778);
}

} // namespace
} // namespace pl
