// The Calculate command. Data flow: entry texts and list positions (TLossInput) -> ReadNumber ->
// working units through the catalogues -> the model -> pressure unit -> FormatLoss -> outcome.
// Errors are exceptions (errors.h); the power function's reports go to the reporter.
#pragma once

#include "calc/model.h"

#include <cstdint>
#include <string>

namespace pl {

enum class TViscosityMode { Dynamic, Kinematic };

// One snapshot of the window's entries; positions are 0-based, -1 where a list has no selection.
struct TLossInput {
    std::int32_t DensityPos = 0;
    std::string DensityText;
    std::int32_t FlowPos = 0;
    std::string FlowText;
    TViscosityMode Mode = TViscosityMode::Dynamic;
    std::int32_t DynamicPos = 1;
    std::string DynamicText;
    std::int32_t KinematicPos = 1;
    std::string KinematicText;
    std::int32_t PressurePos = 1;
    std::int32_t CaliberPos = 0;
};

// The list whose position selects no catalogue entry.
enum class TUnitList { Density, Flow, Viscosity, Pressure };

enum class TOutcomeKind { Shown, CaliberNotSelected, UnitNotSelected };

struct TLossOutcome {
    TOutcomeKind Kind = TOutcomeKind::Shown;
    std::string Text;                        // the result text when Shown
    TUnitList UnitList = TUnitList::Density; // which list when UnitNotSelected
    double Value = 0; // when Shown, the loss in the pressure unit before it is written as Text
};

TLossOutcome CalculateLoss(const TLossInput& input, char decimalSeparator, TPowReporter& reporter);

} // namespace pl
