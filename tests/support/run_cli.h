// Runs the real pressure-loss-cli with arguments and standard input, and collects what it wrote.
#pragma once

#include <string>
#include <vector>

namespace pl::test {

struct TCliRun {
    int ExitStatus = -1;
    std::string Out;
    std::string Err;
};

// outputPath: where standard output goes instead of being collected.
TCliRun RunCli(const std::vector<std::string>& args, const std::string& input = {},
               const std::string& outputPath = {});

} // namespace pl::test
