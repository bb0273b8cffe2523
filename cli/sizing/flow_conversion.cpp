#include "flow_conversion.h"

#include "numbers.h"
#include "units.h"

namespace pl {

namespace {

constexpr char DecimalSeparator = '.';

} // namespace

double FlowTph(std::string_view text, int flowPos)
{
    return FlowTonnesPerHour(ReadValue(text, DecimalSeparator), flowPos);
}

double FlowInUnit(double tph, int flowPos)
{
    return tph * TimeUnits[flowPos % 3].Factor / MassUnits[flowPos / 3].Factor;
}

} // namespace pl
