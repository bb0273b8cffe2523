#include "sizing/flow_conversion.h"

#include "calc/numbers.h"
#include "calc/units.h"
#include "sizing/command_line_separator.h"

namespace pl {

double FlowTph(std::string_view text, int flowPos)
{
    return FlowTonnesPerHour(ReadValue(text, CommandLineSeparator), flowPos);
}

} // namespace pl
