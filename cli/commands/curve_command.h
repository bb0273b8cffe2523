// The curve command: the loss of one or more calibers over a span of flows, as CSV (one column
// per caliber) or as a chart written to an SVG or PNG file.
#pragma once

#include "cli/options/calc_options.h"
#include "cli/options/choices.h"

#include <cstdio>
#include <string_view>

namespace pl {

// options as ParseCommandOptions read them. Throws TUsageError; returns the exit status (1 when a
// point could not be calculated, or the chart could not be written).
int RunCurve(const TCommandOptions& options, std::FILE* output, std::FILE* diagnostics,
             const TChoices& choices);

} // namespace pl
