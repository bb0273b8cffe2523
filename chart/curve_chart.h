// Loss curves turned into a chart: flow along, loss up, one line per caliber, its increasing
// range's ends marked, the medium in the title.
#pragma once

#include "chart/chart.h"
#include "sizing/loss_curve.h"

#include <string>

namespace pl {

struct TCurveLabels {
    std::string Medium;       // "density 998.2 kg/m3, dynamic viscosity 1.005 mPa·s"
    std::string FlowUnit;     // "t/h"
    std::string PressureUnit; // "kPa"
    int FlowPos = 0;          // the flow unit's position, for stating the range's ends in it
};

TChart CurveChart(const TLossCurves& curves, const TCurveLabels& labels);

} // namespace pl
