// The position of a caliber in the curve table, found by its label, for tests that name calibers.
#pragma once

#include <string_view>

namespace pl::test {

// Records a test failure and returns -1 when no curve has the label.
int caliberPos(std::string_view label);

} // namespace pl::test
