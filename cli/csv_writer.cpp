#include "csv_writer.h"

#include <cerrno>
#include <system_error>

namespace pl {

namespace {

constexpr std::size_t FlushSize = 1 << 20;

bool NeedsQuotes(std::string_view text)
{
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

TCsvWriter::TCsvWriter(std::FILE* output) : m_output(output)
{
    m_pending.reserve(FlushSize + FlushSize / 4);
}

void TCsvWriter::Field(std::string_view text)
{
    if (m_recordStarted)
        m_pending += ',';
    m_recordStarted = true;
    if (NeedsQuotes(text))
        AppendQuoted(m_pending, text);
    else
        m_pending += text;
}

void TCsvWriter::EndRecord()
{
    m_pending += '\n';
    m_recordStarted = false;
    if (m_pending.size() >= FlushSize)
        Flush();
}

void TCsvWriter::Flush()
{
    if (std::fwrite(m_pending.data(), 1, m_pending.size(), m_output) != m_pending.size() ||
        std::fflush(m_output) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot write the output");
    m_pending.clear();
}

} // namespace pl
