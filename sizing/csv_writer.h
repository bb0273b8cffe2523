// Writes CSV records (RFC 4180, LF line ends) through a large buffer: a field is quoted only when
// it holds a comma, a quote or a line break, and its quotes are doubled.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class TCsvWriter {
public:
    explicit TCsvWriter(std::FILE* output);
    // Collects everything into Text() instead of a stream.
    TCsvWriter();
    TCsvWriter(const TCsvWriter&) = delete;
    TCsvWriter& operator=(const TCsvWriter&) = delete;

    void Field(std::string_view text);
    // Fields that are already CSV text, such as a record as it was read.
    void CsvFields(std::string_view csv);
    void EndRecord();

    // Hands everything written to the stream; throws std::system_error when it cannot be written.
    void Flush();

    // Everything written, when the writer collects.
    std::string Text() const { return std::string(m_buffer.data(), m_size); }

private:
    void Reserve(std::size_t size);

    std::FILE* m_output = nullptr;
    std::vector<char> m_buffer;
    std::size_t m_size = 0;
    bool m_recordStarted = false;
};

} // namespace pl
