// The decimal separator of everything the command line reads and writes, whatever the locale.
#pragma once

namespace pl {

inline constexpr char CommandLineSeparator = '.';

} // namespace pl
