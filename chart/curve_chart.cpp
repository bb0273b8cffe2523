#include "chart/curve_chart.h"

#include "calc/calibers.h"
#include "calc/units.h"
#include "sizing/display_number.h"
#include "sizing/flow_conversion.h"

#include <cmath>
#include <limits>

namespace pl {

TChart CurveChart(const TLossCurves& curves, const TCurveLabels& labels)
{
    TChart chart;
    chart.Title = "Pressure loss, " + labels.Medium;
    chart.XAxis = "mass flow (" + labels.FlowUnit + ")";
    chart.YAxis = "pressure loss (" + labels.PressureUnit + ")";
    chart.LimitNote = "limits of the curve's increasing range";
    chart.X = curves.Flows;
    for (const TCurveLine& curve : curves.Lines) {
        TChartLine& line = chart.Lines.emplace_back();
        line.Label = CaliberName(curve.Caliber);
        line.Y.reserve(curve.Losses.size());
        for (const std::string& loss : curve.Losses)
            line.Y.push_back(ShownValue(loss).value_or(std::numeric_limits<double>::quiet_NaN()));
        if (!curve.Range)
            continue;
        if (curve.Range->Lower > 0)
            line.Limits.push_back(FlowInUnit(curve.Range->Lower, labels.FlowPos));
        if (curve.Range->HasUpper())
            line.Limits.push_back(FlowInUnit(curve.Range->Upper, labels.FlowPos));
    }
    return chart;
}

} // namespace pl
