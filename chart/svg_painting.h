// Paints a chart as an SVG document into a device: through Qt Svg on Linux, through the
// project's own SVG device on Windows, where Qt Svg is not built (svg_painting_*.cpp).
#pragma once

#include "chart/chart.h"

class QIODevice;

namespace pl {

// False when the document could not be painted.
bool PaintSvg(const TChart& chart, QIODevice& output);

} // namespace pl
