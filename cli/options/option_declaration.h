// What an option of a command takes, as the parsers, the completion script and the usage texts
// see it: nothing (a flag), a value, a file, a label of one of the choice lists or a fixed word.
#pragma once

#include "cli/options/choices.h"

#include <span>
#include <string_view>

namespace pl {

enum class TValueKind { None, Value, File, Label, Word };

struct TOptionDeclaration {
    std::string_view Name;
    TValueKind Kind = TValueKind::Value;
    TChoiceList TChoices::*List = nullptr;   // Kind Label: the list whose labels it takes
    std::span<const std::string_view> Words; // Kind Word: the words it takes
};

constexpr TOptionDeclaration FlagOption(std::string_view name)
{
    return {name, TValueKind::None, nullptr, {}};
}
constexpr TOptionDeclaration ValueOption(std::string_view name)
{
    return {name, TValueKind::Value, nullptr, {}};
}
constexpr TOptionDeclaration FileOption(std::string_view name)
{
    return {name, TValueKind::File, nullptr, {}};
}
constexpr TOptionDeclaration LabelOption(std::string_view name, TChoiceList TChoices::*list)
{
    return {name, TValueKind::Label, list, {}};
}
constexpr TOptionDeclaration WordOption(std::string_view name,
                                        std::span<const std::string_view> words)
{
    return {name, TValueKind::Word, nullptr, words};
}

// A command: whether it shares calc's options (all but those in WithoutCalc), its own options,
// and whether it reads a file argument.
struct TCommandDeclaration {
    std::string_view Name;
    bool SharesCalcOptions = false;
    std::span<const std::string_view> WithoutCalc;
    std::span<const TOptionDeclaration> Own;
    bool TakesFile = false;
};

} // namespace pl
