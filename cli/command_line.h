// The front of pressure-loss-cli: picks the command from the arguments and runs it.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace pl {

// args without the program name; returns the exit status.
int RunCommandLine(std::span<const std::string_view> args, std::FILE* output,
                   std::FILE* diagnostics);

} // namespace pl
