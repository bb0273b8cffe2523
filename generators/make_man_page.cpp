// Writes a program's manual page in roff to standard output: "make_man_page cli" or "window".
#include "generators/man_pages.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv)
{
    const std::string_view which = argc == 2 ? argv[1] : "";
    if (which != "cli" && which != "window") {
        std::fputs("usage: make_man_page cli|window\n", stderr);
        return 2;
    }
    const std::string roff = pl::RoffPage(which == "cli" ? pl::CliManPage() : pl::WindowManPage());
    std::fwrite(roff.data(), 1, roff.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
