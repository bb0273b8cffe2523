// Writes CSV records (RFC 4180, LF line ends) through a large buffer: a field is quoted only when
// it holds a comma, a quote or a line break, and its quotes are doubled.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace pl {

class TCsvWriter {
public:
    explicit TCsvWriter(std::FILE* output);
    TCsvWriter(const TCsvWriter&) = delete;
    TCsvWriter& operator=(const TCsvWriter&) = delete;

    void Field(std::string_view text);
    void EndRecord();

    // Hands everything written to the stream; throws std::system_error when it cannot be written.
    void Flush();

private:
    std::FILE* m_output;
    std::string m_pending;
    bool m_recordStarted = false;
};

} // namespace pl
