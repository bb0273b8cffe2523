#include "cli/platform/process.h"

namespace pl {

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

// Linux streams are binary already.
void UseBinaryStandardStreams() {}

} // namespace pl
