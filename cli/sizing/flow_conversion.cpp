#include "flow_conversion.h"

#include "extended.h"
#include "numbers.h"
#include "units.h"

namespace pl {

namespace {

constexpr char DecimalSeparator = '.';

} // namespace

double FlowTph(std::string_view text, int flowPos)
{
    const double value = Store(ReadNumber(text, DecimalSeparator));
    return Store(Div(Mul(value, MassUnits[flowPos / 3].Factor), TimeUnits[flowPos % 3].Factor));
}

double FlowInUnit(double tph, int flowPos)
{
    return tph * TimeUnits[flowPos % 3].Factor / MassUnits[flowPos / 3].Factor;
}

} // namespace pl
