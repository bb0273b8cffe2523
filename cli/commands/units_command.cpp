#include "cli/commands/units_command.h"

#include <array>
#include <string>
#include <utility>

namespace pl {

namespace {

void PrintList(std::FILE* output, const TChoiceList& list, const char* usedBy)
{
    std::fprintf(output, "%.*s (%s):\n", int(list.Name().size()), list.Name().data(), usedBy);
    const std::vector<std::string>& labels = list.Labels();
    for (std::size_t pos = 0; pos < labels.size(); ++pos)
        std::fprintf(output, "  %2zu  %s%s\n", pos, labels[pos].c_str(),
                     int(pos) == list.DefaultPos() ? "  (default)" : "");
}

} // namespace

// Labels are shown without their trailing blanks and tabs, as they are typed.
void PrintUnits(std::FILE* output, const TChoices& choices)
{
    const std::array<std::pair<const TChoiceList*, const char*>, 6> lists{{
        {&choices.Caliber, "bore in mm; --caliber, column caliber"},
        {&choices.Density, "--density-unit, column density_unit"},
        {&choices.Flow, "--flow-unit, column flow_unit"},
        {&choices.Dynamic, "--dynamic-unit, column viscosity_unit with mode dynamic"},
        {&choices.Kinematic, "--kinematic-unit, column viscosity_unit with mode kinematic"},
        {&choices.Pressure, "--pressure-unit, column pressure_unit"},
    }};
    for (const auto& [list, usedBy] : lists) {
        if (list != lists.front().first)
            std::fputc('\n', output);
        PrintList(output, *list, usedBy);
    }
}

} // namespace pl
