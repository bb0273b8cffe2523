// Finds the list entry a typed label names: trailing blanks and tabs do not count, letters match
// in either case, and "." stands for the middle dot "·". An exact-case match wins over a folded
// one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pl {

// The text without its trailing blanks and tabs.
std::string_view TrimTrailingBlanks(std::string_view text);

// The text as labels are compared: trimmed, ASCII letters in lower case, "·" written as ".".
std::string FoldLabel(std::string_view text);

class TLabelMatcher {
public:
    explicit TLabelMatcher(const std::vector<std::string>& labels);

    // Position of the entry that text names, or -1 when it names none.
    int Find(std::string_view text) const;

    // The labels without their trailing blanks and tabs, as a user would type them.
    const std::vector<std::string>& Labels() const { return m_trimmed; }

private:
    int FindFolded(std::string_view trimmed) const;

    std::vector<std::string> m_trimmed;
    std::vector<std::string> m_folded;
    // Positions by label length, so that a lookup compares only labels as long as the text.
    std::vector<std::vector<int>> m_byTrimmedSize;
    std::vector<std::vector<int>> m_byFoldedSize;
};

} // namespace pl
