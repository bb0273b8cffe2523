// Paints a TChart onto any Qt paint device: frame, grid, ticks, axis titles, one line per entry,
// the marked limits, points and ceiling, and the legend (beside the plot, or inside it on a
// narrow chart).
#pragma once

#include "chart/chart.h"
#include "chart/ticks.h"

#include <QPointF>
#include <QRectF>
#include <QRgb>

class QPainter;

namespace pl {

// The colour of the marked points, found in no line.
inline constexpr QRgb MarkColour = 0x000000;
// The colour of the ceiling line.
inline constexpr QRgb CeilingColour = 0x8b0000;

// Where a chart's values land on its device: the plot's rectangle and the axes' scales.
class TChartFrame {
public:
    explicit TChartFrame(const TChart& chart);

    QPointF ToPixel(double x, double y) const;
    // The values under a point of the device; meaningful inside Plot() only.
    TChartPoint ToValue(const QPointF& pixel) const;
    const QRectF& Plot() const { return m_plot; }
    const TAxisScale& XScale() const { return m_x; }
    const TAxisScale& YScale() const { return m_y; }
    // The legend sits inside the plot rather than beside it.
    bool Narrow() const { return m_narrow; }

private:
    TAxisScale m_x;
    TAxisScale m_y;
    QRectF m_plot;
    bool m_narrow = false;
};

void PaintChart(QPainter& painter, const TChart& chart);

} // namespace pl
