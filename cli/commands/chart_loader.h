// Writes charts through the chart module, loaded on first use from beside the program (in the
// build tree) or from its installed place; the rest of the program never loads Qt.
#pragma once

#include "chart/chart.h"

#include <string>

namespace pl {

// As WriteChart; when the module cannot be loaded, the message says why.
std::string WriteChartFile(const TChart& chart, const std::string& path, TChartFormat format);

} // namespace pl
