// Remembered labels resolve as the list itself does, however many distinct labels come and in
// whatever order, long ones and near misses included.
#include "cli/options/resolved_labels.h"

#include "calc/calibers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pl {
namespace {

TEST(ResolvedLabels, EveryLabelAsTheListResolvesIt)
{
    const TChoices choices;
    TResolvedChoices resolved(choices);
    // Labels of one length first, so that they are kept side by side; more distinct labels than
    // are kept, labels that share their first eight bytes, case and blank variants, empty and
    // unknown labels.
    std::vector<std::string> labels{
        "kg/m3",     "g/cm3",     "KG/M3",     "g/m3 ",     "mm2/s",     "t/min",       "mB   ",
        "",          " ",         "kg/m3 ",    "lb/Usgal",  "lb/Usgalx", "lb/Usgal\t",  "mPa·s",
        "mPa.s",     "MPa·s",     "lbf·s/in2", "lbf·s/in3", "cSt",       "slug/(ft·s)", "dynamic",
        "kinematic", "Kinematic", "x",         "kPa",       "mB",        "毫米水柱"};
    for (const TCaliberCurve& curve : CaliberCurves)
        labels.emplace_back(curve.Label);
    for (int i = 0; i < 100; ++i)
        labels.push_back("unknown " + std::to_string(i));
    const std::vector<std::pair<TResolvedLabels*, const TChoiceList*>> lists{
        {&resolved.Caliber, &choices.Caliber},  {&resolved.Density, &choices.Density},
        {&resolved.Flow, &choices.Flow},        {&resolved.Mode, &choices.Mode},
        {&resolved.Dynamic, &choices.Dynamic},  {&resolved.Kinematic, &choices.Kinematic},
        {&resolved.Pressure, &choices.Pressure}};
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Forwards, backwards and interleaved, so that remembered and new labels alternate.
            const std::string& label = labels[round == 0   ? i
                                              : round == 1 ? labels.size() - 1 - i
                                                           : (i * 7) % labels.size()];
            for (const auto& [cache, list] : lists)
                EXPECT_EQ(cache->Resolve(label), list->Resolve(label))
                    << list->Name() << " '" << label << "'";
        }
}

} // namespace
} // namespace pl
