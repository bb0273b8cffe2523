#include "calc/extended.h"

#include "calc/errors.h"

namespace pl {

void RaiseInvalidOp()
{
    throw EInvalidOp();
}
void RaiseZeroDivide()
{
    throw EZeroDivide();
}
void RaiseOverflow()
{
    throw EOverflow();
}

} // namespace pl
