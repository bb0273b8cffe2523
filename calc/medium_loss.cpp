#include "calc/medium_loss.h"

#include "calc/errors.h"
#include "calc/model.h"
#include "calc/numbers.h"
#include "calc/report_list.h"
#include "calc/units.h"

#include <stdexcept>

namespace pl {

TMediumLoss::TMediumLoss(const TLossInput& medium, char decimalSeparator)
    : m_decimalSeparator(decimalSeparator), m_flowPos(medium.FlowPos),
      m_pressurePos(medium.PressurePos)
{
    TEntryValues values;
    if (ReadEntries(medium, decimalSeparator, values) ||
        !Selects(medium.PressurePos, PressureUnits.size()))
        throw std::invalid_argument("a unit position of the medium selects no entry");
    TReportList reports(m_correctionReports);
    try {
        m_correction = MediumCorrection(values.Rho, values.Mu, reports);
    } catch (const Exception&) {
        m_correctionError = std::current_exception();
    }
}

TLossOutcome TMediumLoss::Loss(int caliber, std::string_view flowText, TPowReporter& reporter) const
{
    return Loss(caliber, FlowTph(flowText), reporter);
}

double TMediumLoss::FlowTph(std::string_view flowText) const
{
    return FlowTonnesPerHour(ReadValue(flowText, m_decimalSeparator), m_flowPos);
}

TLossOutcome TMediumLoss::Loss(int caliber, double r, TPowReporter& reporter) const
{
    const double value = LossValue(caliber, r, reporter);
    return {TOutcomeKind::Shown, FormatLoss(value, m_decimalSeparator), {}, value};
}

double TMediumLoss::LossValue(int caliber, double r, TPowReporter& reporter) const
{
    // In the calculation's order: the reference curve, then the correction.
    const double s = WaterLossKPa(caliber, r, reporter);
    for (const std::string& report : m_correctionReports)
        reporter.Report(report);
    if (m_correctionError)
        std::rethrow_exception(m_correctionError);
    return LossInPressureUnit(CorrectedLossKPa(s, m_correction), m_pressurePos);
}

} // namespace pl
