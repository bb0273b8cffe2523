#include "app/start_state.h"

namespace pl {

Qt::WindowStates StartWindowState()
{
    return Qt::WindowNoState;
}

} // namespace pl
