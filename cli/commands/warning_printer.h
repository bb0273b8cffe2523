// A power-function reporter that shows each report on standard error as it comes; the
// calculation goes on.
#pragma once

#include "calc/model.h"

#include <cstdio>
#include <string>

namespace pl {

class TWarningPrinter final : public TPowReporter {
public:
    explicit TWarningPrinter(std::FILE* diagnostics) : m_diagnostics(diagnostics) {}
    void Report(const std::string& message) override
    {
        std::fprintf(m_diagnostics, "warning: %s\n", message.c_str());
    }

private:
    std::FILE* m_diagnostics;
};

} // namespace pl
