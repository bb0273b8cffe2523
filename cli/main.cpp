// pressure-loss-cli: the pressure-loss calculation from the command line.
#include "cli/command_line.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return pl::RunCommandLine(args, stdout, stderr);
}
