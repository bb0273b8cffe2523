// Runs the real pressure-loss-cli (or another program) with arguments and standard input, and
// collects what it wrote.
#pragma once

#include <string>
#include <vector>

namespace pl::test {

struct TCliRun {
    int ExitStatus = -1;
    std::string Out;
    std::string Err;
};

enum class TOutputOpening { Truncate, Append };

// outputPath: where standard output goes instead of being collected, opened as a shell's > or >>
// would open it.
TCliRun RunCli(const std::vector<std::string>& args, const std::string& input = {},
               const std::string& outputPath = {},
               TOutputOpening opening = TOutputOpening::Truncate);

// As RunCli, started in the directory workingDirectory.
TCliRun RunCliIn(const std::string& workingDirectory, const std::vector<std::string>& args);

// Where the real pressure-loss-cli is.
std::string CliPath();

// The program at path (not looked up in PATH), with the same collection as RunCli.
TCliRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                   const std::string& input = {}, const std::string& outputPath = {},
                   TOutputOpening opening = TOutputOpening::Truncate);

} // namespace pl::test
