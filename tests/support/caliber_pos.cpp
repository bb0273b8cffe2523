#include "tests/support/caliber_pos.h"

#include "calc/model.h"

#include <gtest/gtest.h>

namespace pl::test {

int caliberPos(std::string_view label)
{
    for (std::size_t i = 0; i < CaliberCurves.size(); ++i)
        if (CaliberCurves[i].Label == label)
            return int(i);
    ADD_FAILURE() << "no caliber " << label;
    return -1;
}

} // namespace pl::test
