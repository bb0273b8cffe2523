#include "sizing/flow_conversion.h"

#include "calc/numbers.h"
#include "calc/units.h"

namespace pl {

double FlowTph(std::string_view text, int flowPos, char decimalSeparator)
{
    return FlowTonnesPerHour(ReadValue(text, decimalSeparator), flowPos);
}

} // namespace pl
