// The fonts the program brings with it. One implementation per platform: on Linux the package
// depends on the CJK font the form names and fontconfig finds it; on Windows, which has no such
// font, the one shipped in the fonts folder beside the program is loaded at start.
#pragma once

namespace pl {

// Needs the application object.
void LoadProgramFonts();

} // namespace pl
