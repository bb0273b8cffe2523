// The bash completion script of pressure-loss-cli, written from the program's own tables: its
// commands, each command's options, and the labels (then the aliases) or words each option takes.
#pragma once

#include "cli/options/choices.h"
#include "cli/options/option_declaration.h"

#include <span>
#include <string>
#include <string_view>

namespace pl {

std::string BashCompletion(std::span<const TCommandDeclaration> commands,
                           std::span<const std::string_view> programOptions,
                           const TChoices& choices);

} // namespace pl
