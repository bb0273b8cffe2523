// calc --case FILE: the calculation of a case saved by the window, as the window shows it.
#pragma once

#include <cstdio>
#include <string>

namespace pl {

// Exit status as calc; a case whose caliber or unit list selects nothing is a calculation error.
int RunCaseCalc(const std::string& path, std::FILE* output, std::FILE* diagnostics);

} // namespace pl
