// Mass flow between the flow list's units and t/h, the unit the reference curves are written in.
#pragma once

#include <string_view>

namespace pl {

// The flow text in the unit at flowPos, in t/h, by the same steps as the calculation itself.
// Throws EConvertError or EOverflow as the calculation would.
double FlowTph(std::string_view text, int flowPos, char decimalSeparator);

} // namespace pl
