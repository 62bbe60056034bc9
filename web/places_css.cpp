// Build tool: prints the page's style sheet of places, from the one table
// the desktop windows lay themselves out from. Each form's client area
// keeps the window's proportions at any size, each control stands at the
// same fraction of it, and right to left the controls stand mirrored.
//   places_css OUT.css [FIRST.css]   (FIRST.css: the rest of the style, put first)
#include "places/places.h"

#include <cstdio>

namespace {

double Percent(int part, int whole)
{
    return 100.0 * part / whole;
}

void PrintForm(std::FILE* out, const char* selector, const places::Form& form)
{
    std::fprintf(out, "%s{aspect-ratio:%d/%d}\n", selector, form.width, form.height);
    for (const places::Place& control : form.controls) {
        const int name = static_cast<int>(control.name.size());
        const places::Place mirrored = places::PlaceOf(form, control.name, places::Direction::RightToLeft);
        std::fprintf(out, "%s #%.*s{left:%.4f%%;top:%.4f%%;width:%.4f%%;height:%.4f%%}\n", selector, name,
                    control.name.data(), Percent(control.left, form.width), Percent(control.top, form.height),
                    Percent(control.width, form.width), Percent(control.height, form.height));
        std::fprintf(out, "[dir=rtl] %s #%.*s{left:%.4f%%}\n", selector, name, control.name.data(),
                    Percent(mirrored.left, form.width));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: places_css OUT.css [FIRST.css]\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    if (argc == 3) {
        std::FILE* first = std::fopen(argv[2], "r");
        if (!first) {
            std::perror(argv[2]);
            return 1;
        }
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, first)) > 0;)
            std::fwrite(buffer, 1, n, out);
        std::fclose(first);
    }
    PrintForm(out, ".frmTumblex", places::mainWindow);
    PrintForm(out, ".frmAbout", places::aboutWindow);
    return std::fclose(out) == 0 ? 0 : 1;
}
