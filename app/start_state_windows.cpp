#include "app/start_state.h"

#include <windows.h>

namespace pl {

// What a shortcut's "Run: maximised / minimised" or `start /max` passes to the program.
Qt::WindowStates StartWindowState()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ::GetStartupInfoW(&startup);
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0)
        return Qt::WindowNoState;
    switch (startup.wShowWindow) {
    case SW_SHOWMAXIMIZED:
        return Qt::WindowMaximized;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return Qt::WindowMinimized;
    default:
        return Qt::WindowNoState;
    }
}

} // namespace pl
