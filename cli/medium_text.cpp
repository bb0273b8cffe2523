#include "medium_text.h"

#include "display_number.h"

namespace pl {

std::string_view UnitLabel(const TChoiceList& list, int position)
{
    return list.Labels()[position];
}

std::string DescribeMedium(const TChoices& choices, const TLossInput& input)
{
    std::string text = "density ";
    text += WrittenValue(input.DensityText);
    text += ' ';
    text += UnitLabel(choices.Density, input.DensityPos);
    if (input.Mode == TViscosityMode::Dynamic) {
        text += ", dynamic viscosity ";
        text += WrittenValue(input.DynamicText);
        text += ' ';
        text += UnitLabel(choices.Dynamic, input.DynamicPos);
    } else {
        text += ", kinematic viscosity ";
        text += WrittenValue(input.KinematicText);
        text += ' ';
        text += UnitLabel(choices.Kinematic, input.KinematicPos);
    }
    return text;
}

} // namespace pl
