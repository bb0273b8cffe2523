// A power-function reporter that drops every report, for tests and benchmarks that do not look at
// them. To look at them, collect them with TReportList (calc/report_list.h).
#pragma once

#include "calc/power.h"

namespace pl::test {

class TNullReporter final : public TPowReporter {
public:
    void Report(const std::string&) override {}
};

} // namespace pl::test
