#include "cli/options/medium_text.h"

#include "sizing/display_number.h"

namespace pl {

std::string_view UnitLabel(const TChoiceList& list, int position)
{
    return list.Labels()[position];
}

std::string DescribeMedium(const TChoices& choices, const TLossInput& input)
{
    const bool dynamic = input.Mode == TViscosityMode::Dynamic;
    std::string text = "density ";
    text += WrittenValue(input.DensityText);
    text += ' ';
    text += UnitLabel(choices.Density, input.DensityPos);
    text += dynamic ? ", dynamic viscosity " : ", kinematic viscosity ";
    text += WrittenValue(dynamic ? input.DynamicText : input.KinematicText);
    text += ' ';
    text += dynamic ? UnitLabel(choices.Dynamic, input.DynamicPos)
                    : UnitLabel(choices.Kinematic, input.KinematicPos);
    return text;
}

} // namespace pl
