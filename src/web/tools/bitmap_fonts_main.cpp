// Writes the glyph tables of GLUT's bitmap fonts that the game uses, as the
// installed freeglut holds them, into a C++ source for the web build, which
// has no GLUT fonts of its own. The texts then come out on the web pixel for
// pixel as on the desktop.
// Usage: bitmap_fonts OUTPUT.cpp
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>

namespace {

// How freeglut keeps a bitmap font: its characters are each the pixel width
// (which is also the advance), then `height` rows of whole bytes, the bottom
// row first and the leftmost pixel in the high bit.
struct FreeglutFont {
    const char* name;
    int quantity;
    int height;
    const unsigned char** characters;
    float xorig;
    float yorig;
};

}  // namespace

extern "C" const FreeglutFont fgFontTimesRoman24;
extern "C" const FreeglutFont fgFontHelvetica18;

namespace {

struct WantedFont {
    const FreeglutFont& font;
    const char* variable;  // the name the web build knows it by
};

const WantedFont WANTED[] = {
    {fgFontTimesRoman24, "TIMES_ROMAN_24"},
    {fgFontHelvetica18, "HELVETICA_18"},
};

int bytesOf(const unsigned char* character, int height) {
    return 1 + (character[0] + 7) / 8 * height;
}

// The game writes only printable ASCII; of the other characters the page
// keeps the width alone, and a fifth of its weight with it.
constexpr int FIRST_DRAWN = 32;
constexpr int LAST_DRAWN = 126;

bool drawn(int character) {
    return character >= FIRST_DRAWN && character <= LAST_DRAWN;
}

// A library whose tables are laid out otherwise is refused rather than misread.
bool looksRight(const FreeglutFont& font) {
    return font.quantity == 256 && font.height > 0 && font.height < 64 &&
           std::string(font.name).rfind("-adobe-", 0) == 0 && font.characters != nullptr;
}

void writeFont(std::ostream& out, const WantedFont& wanted) {
    const FreeglutFont& font = wanted.font;
    out << "\n// " << font.name << "\nconst unsigned char " << wanted.variable
        << "_CHARACTERS[] = {";
    int offsets[256];
    int offset = 0;
    for (int c = 0; c < 256; ++c) {
        offsets[c] = offset;
        const int bytes = drawn(c) ? bytesOf(font.characters[c], font.height) : 1;
        out << "\n   ";
        for (int i = 0; i < bytes; ++i) {
            out << ' ' << static_cast<int>(font.characters[c][i]) << ',';
        }
        offset += bytes;
    }
    out << "\n};\nconst unsigned short " << wanted.variable << "_OFFSETS[256] = {";
    for (int c = 0; c < 256; ++c) {
        out << (c % 16 == 0 ? "\n   " : "") << ' ' << offsets[c] << ',';
    }
    out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bitmap_fonts OUTPUT.cpp\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Made by bitmap_fonts from the installed freeglut's glyph tables, which\n"
           "// are under freeglut's licence.\n#include \"bitmap_fonts.h\"\n\nnamespace {\n";
    for (const WantedFont& wanted : WANTED) {
        if (!looksRight(wanted.font)) {
            std::cerr << "bitmap_fonts: freeglut's " << wanted.variable
                      << " is not laid out as expected\n";
            return 1;
        }
        writeFont(out, wanted);
    }
    out << "\n}  // namespace\n\n";
    out << std::fixed << std::setprecision(6);
    for (const WantedFont& wanted : WANTED) {
        out << "const BitmapFont " << wanted.variable << "{" << wanted.font.height << ", "
            << wanted.font.xorig << "f, " << wanted.font.yorig << "f, " << FIRST_DRAWN << ", "
            << LAST_DRAWN << ", " << wanted.variable << "_CHARACTERS, " << wanted.variable
            << "_OFFSETS};\n";
    }
    out.close();
    if (!out) {
        std::cerr << "bitmap_fonts: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
