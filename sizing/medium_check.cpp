#include "sizing/medium_check.h"

#include "calc/report_list.h"
#include "sizing/command_line_separator.h"

#include <stdexcept>

namespace pl {

void CheckMedium(const TLossInput& medium)
{
    // Without a caliber the calculation reads every entry and stops before the model, so no
    // power function reports anything.
    TLossInput input = medium;
    input.CaliberPos = -1;
    std::vector<std::string> reports;
    TReportList reporter(reports);
    if (CalculateLoss(input, CommandLineSeparator, reporter).Kind == TOutcomeKind::UnitNotSelected)
        throw std::invalid_argument("a unit position of the medium selects no entry");
}

} // namespace pl
