// A power-function reporter that keeps the reports in order, for the tests to inspect.
#pragma once

#include "calc/model.h"

#include <string>
#include <vector>

namespace pl::test {

class RecordingReporter final : public TPowReporter {
public:
    void Report(const std::string& message) override { Messages.push_back(message); }
    std::vector<std::string> Messages;
};

} // namespace pl::test
