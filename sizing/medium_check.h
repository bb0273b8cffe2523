// The medium's own entries (density, flow, viscosity) checked once, before many calibers or flows
// are calculated with them: their errors would be the same for every one.
#pragma once

#include "calc/calculate.h"

#include <optional>
#include <string>

namespace pl {

// The entry a fault of the medium lies in.
enum class TMediumEntry { Density, Flow, Viscosity, Pressure };

struct TMediumFault {
    TMediumEntry Entry = TMediumEntry::Density;
    bool UnitNotSelected = false; // the entry's unit list selects nothing; else Message says why
    std::string Message;          // the calculation's own message
};

// The first fault in the calculation's order of reading, found by the calculation itself; none
// when every entry can be read.
std::optional<TMediumFault> FindMediumFault(const TLossInput& medium, char decimalSeparator);

} // namespace pl
