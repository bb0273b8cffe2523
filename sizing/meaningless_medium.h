// A medium whose every loss is meaningless: a negative density turns the correction negative (or
// the kinematic viscosity with it), a viscosity of 0 makes it 0, a negative one leaves no power.
// No caliber can be chosen for such a medium, whatever its curve.
#pragma once

#include "calc/calculate.h"

#include <string>

namespace pl {

// Why the medium's losses mean nothing ("its density is negative, so ..."), or an empty text
// when they do mean something. Its texts are read with decimalSeparator and must be readable
// (CheckMedium).
std::string WhyLossesMeanNothing(const TLossInput& medium, char decimalSeparator);

} // namespace pl
