#include "app/program_fonts.h"

namespace pl {

void LoadProgramFonts() {}

} // namespace pl
