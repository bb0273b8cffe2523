#include "cli/options/label_match.h"

#include <utility>

namespace pl {

namespace {

constexpr std::string_view MiddleDot = "\xC2\xB7";

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool IsMiddleDotAt(std::string_view text, std::size_t i)
{
    return text[i] == MiddleDot[0] && i + 1 < text.size() && text[i + 1] == MiddleDot[1];
}

// Rather than operator==, whose memcmp call costs more than this loop over a label of a few
// bytes; a batch compares every unit cell (operator== here: a tenth more instructions a row).
bool SameBytes(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Letters whose two cases are two different SI prefixes: milli and mega, pico and peta.
bool IsCaseTwinPrefix(char c)
{
    return c == 'm' || c == 'M' || c == 'p' || c == 'P';
}

// Whether label[i] is such a prefix: it opens a symbol and stands before a unit symbol that the
// catalogues and the aliases put prefixes in front of (gram, metre, pascal, bar), as in mg, mm,
// mmHg, mmH2O, mPa, Mpa, mB and mbar; not the m of min, the P of Pa or the p of psi.
bool IsPrefixLetterAt(std::string_view label, std::size_t i)
{
    if (!IsCaseTwinPrefix(label[i]))
        return false;
    if (i > 0 && label[i - 1] != '/' && label[i - 1] != '(' && label[i - 1] != MiddleDot[1])
        return false;
    const std::string_view rest = label.substr(i + 1);
    for (const std::string_view unit : {"g", "m", "Pa", "pa", "B", "bar"})
        if (rest.starts_with(unit))
            return true;
    return false;
}

// Compares text with a folded label without building the folded text. Byte by byte, with no
// library calls: this runs for every unit cell of a batch. Where caseKept holds a letter, the
// text must have that very letter; an empty caseKept lets every letter match in either case.
bool FoldedEquals(std::string_view text, std::string_view folded, std::string_view caseKept)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < text.size() && j < folded.size()) {
        if (IsMiddleDotAt(text, i)) {
            if (folded[j] != '.')
                return false;
            i += MiddleDot.size();
        } else {
            const char kept = caseKept.empty() ? 0 : caseKept[j];
            if (kept != 0 ? text[i] != kept : LowerAscii(text[i]) != folded[j])
                return false;
            ++i;
        }
        ++j;
    }
    return i == text.size() && j == folded.size();
}

// The letters of the trimmed label whose case counts, one byte per byte of its folded form.
std::string CaseKept(std::string_view trimmed)
{
    std::string kept;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        kept += IsPrefixLetterAt(trimmed, i) ? trimmed[i] : '\0';
        if (IsMiddleDotAt(trimmed, i))
            i += MiddleDot.size() - 1;
    }
    return kept;
}

} // namespace

std::string_view TrimTrailingBlanks(std::string_view text)
{
    std::size_t size = text.size();
    while (size > 0 && (text[size - 1] == ' ' || text[size - 1] == '\t'))
        --size;
    return text.substr(0, size);
}

std::string FoldLabel(std::string_view text)
{
    text = TrimTrailingBlanks(text);
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsMiddleDotAt(text, i)) {
            folded += '.';
            i += MiddleDot.size() - 1;
        } else {
            folded += LowerAscii(text[i]);
        }
    }
    return folded;
}

TLabelMatcher::TLabelMatcher(const std::vector<std::string>& labels)
{
    for (const std::string& label : labels) {
        m_trimmed.emplace_back(TrimTrailingBlanks(label));
        m_folded.push_back(FoldLabel(label));
        m_caseKept.push_back(CaseKept(m_trimmed.back()));
        const int pos = int(m_trimmed.size()) - 1;
        for (auto [bySize, size] : {std::pair{&m_byTrimmedSize, m_trimmed.back().size()},
                                    std::pair{&m_byFoldedSize, m_folded.back().size()}}) {
            if (bySize->size() <= size)
                bySize->resize(size + 1);
            (*bySize)[size].push_back(pos);
        }
    }
}

int TLabelMatcher::Find(std::string_view text) const
{
    text = TrimTrailingBlanks(text);
    if (text.size() < m_byTrimmedSize.size())
        for (const int pos : m_byTrimmedSize[text.size()])
            if (SameBytes(text, m_trimmed[pos]))
                return pos;
    return FindFolded(text, true);
}

int TLabelMatcher::FindPrefixCaseMiss(std::string_view text) const
{
    return Find(text) < 0 ? FindFolded(TrimTrailingBlanks(text), false) : -1;
}

// Apart from Find, so that the common exact match stays a short call.
int TLabelMatcher::FindFolded(std::string_view text, bool prefixCaseCounts) const
{
    std::size_t foldedSize = text.size();
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsMiddleDotAt(text, i))
            foldedSize -= MiddleDot.size() - 1;
    if (foldedSize < m_byFoldedSize.size())
        for (const int pos : m_byFoldedSize[foldedSize])
            if (FoldedEquals(text, m_folded[pos],
                             prefixCaseCounts ? std::string_view(m_caseKept[pos]) : ""))
                return pos;
    return -1;
}

} // namespace pl
