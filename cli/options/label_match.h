// Finds the list entry a typed label names: trailing blanks and tabs do not count, "." stands for
// the middle dot "·", and letters match in either case except an SI prefix whose case decides
// between two prefixes (the m of mg/h is milli, M would be mega). An exact-case match wins over
// a folded one.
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

    // Position of the entry that text would name but for the case of an SI prefix (mg/h for
    // "Mg/h"), or -1; for telling the user what was probably meant.
    int FindPrefixCaseMiss(std::string_view text) const;

    // The labels without their trailing blanks and tabs, as a user would type them.
    const std::vector<std::string>& Labels() const { return m_trimmed; }

private:
    int FindFolded(std::string_view trimmed, bool prefixCaseCounts) const;

    std::vector<std::string> m_trimmed;
    std::vector<std::string> m_folded;
    // Per folded label, byte by byte: the label's own letter where its case must be typed as it
    // stands (an SI prefix), 0 where case does not count.
    std::vector<std::string> m_caseKept;
    // Positions by label length, so that a lookup compares only labels as long as the text.
    std::vector<std::vector<int>> m_byTrimmedSize;
    std::vector<std::vector<int>> m_byFoldedSize;
};

} // namespace pl
