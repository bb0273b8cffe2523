// The command line's exit statuses and its usage error.
#pragma once

#include <stdexcept>

namespace pl {

enum TExitStatus : int {
    ExitSuccess = 0,
    ExitFailure =
        1,         // a calculation error, a batch row with an error, output that cannot be written
    ExitUsage = 2, // a command line that is not understood, batch input that cannot be read
};

// A command line that is not understood; the message names what would be valid.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pl
