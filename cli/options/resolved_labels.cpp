#include "cli/options/resolved_labels.h"

#include <algorithm>

namespace pl {

namespace {

// A byte loop rather than memcpy, whose call for a length known only now costs more than the
// few bytes of a label.
std::uint64_t headOf(std::string_view label)
{
    std::uint64_t head = 0;
    const std::size_t size = std::min(label.size(), sizeof head);
    for (std::size_t i = 0; i < size; ++i)
        head |= std::uint64_t(static_cast<unsigned char>(label[i])) << (8 * i);
    return head;
}

} // namespace

int TResolvedLabels::Resolve(std::string_view label)
{
    const std::uint64_t head = headOf(label);
    // Fibonacci hashing of the head and the length; probing stops at the first free slot, and
    // at least half of them stay free.
    std::size_t slot = ((head + label.size()) * 0x9E3779B97F4A7C15ULL) >> 59;
    for (;; slot = (slot + 1) % Slots) {
        const TEntry& entry = m_entries[slot];
        if (!entry.Used)
            break;
        if (entry.Head == head && entry.Size == label.size() &&
            (label.size() <= sizeof head || std::string_view(entry.Label) == label))
            return entry.Position;
    }
    const int position = m_list.Resolve(label);
    if (m_kept < MostKept && label.size() <= LongestKept) {
        TEntry& entry = m_entries[slot];
        entry.Head = head;
        entry.Size = label.size();
        if (label.size() > sizeof head)
            entry.Label.assign(label);
        entry.Position = position;
        entry.Used = true;
        ++m_kept;
    }
    return position;
}

} // namespace pl
