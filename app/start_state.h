// How the main window starts: maximised or minimised when the system asks for it, else as it is.
// One implementation per platform: Windows passes the show command in the process's start-up
// information (STARTUPINFO); Linux has none, there the window manager decides.
#pragma once

#include <Qt>

namespace pl {

Qt::WindowStates StartWindowState();

} // namespace pl
