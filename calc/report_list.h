// A power-function reporter that collects the reports, in order, into a list the caller owns.
#pragma once

#include "calc/power.h"

#include <string>
#include <vector>

namespace pl {

class TReportList final : public TPowReporter {
public:
    explicit TReportList(std::vector<std::string>& reports) : m_reports(reports) {}
    void Report(const std::string& message) override { m_reports.push_back(message); }

private:
    std::vector<std::string>& m_reports;
};

} // namespace pl
