// Writes the bash completion script of pressure-loss-cli to standard output.
#include "cli/commands/command_table.h"
#include "generators/bash_completion.h"

#include <cstdio>

int main()
{
    const pl::TChoices choices;
    const std::string script =
        pl::BashCompletion(pl::CommandDeclarations(), pl::ProgramOptions(), choices);
    std::fwrite(script.data(), 1, script.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
