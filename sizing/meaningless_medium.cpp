#include "sizing/meaningless_medium.h"

#include "calc/numbers.h"

namespace pl {

// Every catalogue factor is positive, so the signs of the entries are those of the working values.
std::string WhyLossesMeanNothing(const TLossInput& medium, char decimalSeparator)
{
    if (ReadValue(medium.DensityText, decimalSeparator) < 0)
        return "its density is negative, so every loss is negative or not a number";
    const double viscosity = ReadValue(
        medium.Mode == TViscosityMode::Dynamic ? medium.DynamicText : medium.KinematicText,
        decimalSeparator);
    if (viscosity == 0)
        return "its viscosity is 0, so every loss is 0";
    if (viscosity < 0)
        return "its viscosity is negative, so every loss is not a number";
    return {};
}

} // namespace pl
