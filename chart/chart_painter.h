// Paints a TChart onto any Qt paint device: frame, grid, ticks, axis titles, one line per entry,
// the marked limits and the legend.
#pragma once

#include "chart/chart.h"

class QPainter;

namespace pl {

void PaintChart(QPainter& painter, const TChart& chart);

} // namespace pl
