// Every command of pressure-loss-cli with the options it takes: what the parsers accept, and what
// the completion script and the manual page are generated from.
#pragma once

#include "cli/options/option_declaration.h"

#include <span>
#include <string_view>
#include <vector>

namespace pl {

std::span<const TCommandDeclaration> CommandDeclarations();

// The options that stand in place of a command: --help, --version.
std::span<const std::string_view> ProgramOptions();

// The command called name; throws std::out_of_range for a name no command has.
const TCommandDeclaration& CommandDeclaration(std::string_view name);

// The command's own option called name; throws std::out_of_range when it has none of that name.
const TOptionDeclaration& OwnOption(const TCommandDeclaration& command, std::string_view name);

// Every option the command takes: the calc options it shares, in calc's order, then its own.
std::vector<TOptionDeclaration> CommandOptions(const TCommandDeclaration& command);

} // namespace pl
