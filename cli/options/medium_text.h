// The medium of a calculation in words, for headings and chart titles:
// "density 998.2 kg/m3, dynamic viscosity 1.005 mPa·s".
#pragma once

#include "calc/calculate.h"
#include "cli/options/choices.h"

#include <string>
#include <string_view>

namespace pl {

// The value texts as written (without surrounding spaces) and the unit labels as listed.
std::string DescribeMedium(const TChoices& choices, const TLossInput& input);

// A list's label as a user types it (without trailing blanks and tabs), e.g. "mB" or "mm2/s".
std::string_view UnitLabel(const TChoiceList& list, int position);

} // namespace pl
