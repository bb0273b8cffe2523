// The chart module's entry point. The module (Qt inside) is loaded only when a chart is written,
// so that the command line starts without loading Qt at all.
#pragma once

#include "chart/chart.h"

#include <string>

namespace pl {

// Writes the chart as WriteChart does; error receives its message, or stays empty.
using TChartEntry = void (*)(const TChart& chart, const std::string& path, TChartFormat format,
                             std::string& error);

inline constexpr const char* ChartEntryName = "pl_write_chart";

} // namespace pl
