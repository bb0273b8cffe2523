// What --help and --version print.
#pragma once

#include <string_view>

namespace pl {

std::string_view UsageText();
std::string_view VersionText();

} // namespace pl
