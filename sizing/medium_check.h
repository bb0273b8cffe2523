// The medium's own entries (density, flow, viscosity) checked once, before many calibers or flows
// are calculated with them: their errors would be the same for every one.
#pragma once

#include "calc/calculate.h"

namespace pl {

// Throws the calculation's exception for the first entry that cannot be read, in its order, and
// std::invalid_argument when a unit position selects no entry.
void CheckMedium(const TLossInput& medium);

} // namespace pl
