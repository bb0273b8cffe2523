#include "chart/chart_module.h"

extern "C" PL_MODULE_EXPORT void pl_write_chart(const pl::TChart& chart, const std::string& path,
                                                pl::TChartFormat format, std::string& error)
{
    error = pl::WriteChart(chart, path, format);
}

// The loader looks the entry up by name; the type here must stay the one it casts to.
static_assert(std::is_same_v<decltype(&pl_write_chart), pl::TChartEntry>);
