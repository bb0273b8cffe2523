// The report command: the sizing report of a medium (or of a saved case) as a PDF of one or two
// A4 pages, the same report the window exports.
#pragma once

#include "cli/options/calc_options.h"

#include <cstdio>

namespace pl {

// Throws TUsageError; returns 0 when the report is written, 1 when the medium cannot be
// calculated or the file cannot be written.
int RunReport(const TCommandOptions& options, std::FILE* output, std::FILE* diagnostics,
              const TChoices& choices);

} // namespace pl
