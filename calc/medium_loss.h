// One medium calculated at many calibers and flows, as curves and sizing tables do: its density
// and viscosity entries are read and its correction worked out once, and every loss is the one
// CalculateLoss shows for that caliber and flow text, with the same reports and errors.
#pragma once

#include "calc/calculate.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class TMediumLoss {
public:
    // Reads the medium's entries, its own flow text included, and throws what CalculateLoss throws
    // for them; std::invalid_argument when a unit position selects no entry.
    TMediumLoss(const TLossInput& medium, char decimalSeparator);

    // The outcome for caliber position 0..11 at flowText, in the medium's flow unit.
    TLossOutcome Loss(int caliber, std::string_view flowText, TPowReporter& reporter) const;

    // The same in two steps, for many calibers at one flow: the flow text in t/h (with the
    // calculation's errors), then the outcome at that flow.
    double FlowTph(std::string_view flowText) const;
    TLossOutcome Loss(int caliber, double r, TPowReporter& reporter) const;

    // The outcome's Value alone, for losses that are drawn rather than written.
    double LossValue(int caliber, double r, TPowReporter& reporter) const;

private:
    char m_decimalSeparator;
    std::int32_t m_flowPos;
    std::int32_t m_pressurePos;
    long double m_correction = 0;
    // What working out the correction reported and raised, given again at every loss.
    std::vector<std::string> m_correctionReports;
    std::exception_ptr m_correctionError;
};

} // namespace pl
