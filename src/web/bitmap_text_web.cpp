// Bitmap text, which WebGL and emscripten's GLUT lack: the raster position
// and GLUT's bitmap characters. Each character is drawn from freeglut's own
// glyph table as rectangles over its lit pixels, on the very pixels glBitmap
// lights, in the colour current when the raster position was set, as in
// OpenGL; the rectangles join the batch of everything else the frame draws
// (gl_backend_web.cpp).
#include <GL/glut.h>

#include <cmath>
#include <vector>

#include "bitmap_fonts.h"
#include "gl_backend_web.h"

// GLUT names a font by the address of one of these; their values mean nothing.
void* glutBitmapTimesRoman24 = nullptr;
void* glutBitmapHelvetica18 = nullptr;

namespace {

struct RasterPosition {
    double x = 0.0;  // window pixels, from the bottom left
    double y = 0.0;
    bool valid = false;
    VertexColour colour{1.0f, 1.0f, 1.0f};
};

RasterPosition raster;

bool isLit(const unsigned char* rowBytes, int column) {
    return (rowBytes[column / 8] & (0x80 >> (column % 8))) != 0;
}

// A glyph's lit pixels as rectangles: runs of lit pixels in a row, each run
// joined to the same run in the rows above.
struct Rectangle {
    int x0;
    int y0;
    int x1;
    int y1;
};

std::vector<Rectangle> traceGlyph(const BitmapFont& font, const unsigned char* glyph) {
    const int width = glyph[0];
    const int rowBytes = (width + 7) / 8;
    std::vector<Rectangle> done;
    std::vector<Rectangle> growing;  // those reaching the row before
    for (int row = 0; row < font.height; ++row) {
        const unsigned char* bits = glyph + 1 + row * rowBytes;
        std::vector<Rectangle> reaching;
        for (int column = 0; column < width; ++column) {
            if (!isLit(bits, column)) {
                continue;
            }
            const int start = column;
            while (column + 1 < width && isLit(bits, column + 1)) {
                ++column;
            }
            Rectangle run{start, row, column + 1, row + 1};
            for (Rectangle& below : growing) {
                if (below.x0 == run.x0 && below.x1 == run.x1) {
                    run.y0 = below.y0;
                    below.x1 = below.x0;  // taken up into the run
                }
            }
            reaching.push_back(run);
        }
        for (const Rectangle& below : growing) {
            if (below.x1 > below.x0) {
                done.push_back(below);
            }
        }
        growing = std::move(reaching);
    }
    done.insert(done.end(), growing.begin(), growing.end());
    return done;
}

// A font, and its glyphs' rectangles: each glyph is traced once, when it is
// first written, not at every frame.
struct TracedGlyph {
    bool done = false;
    std::vector<Rectangle> rectangles;
};

struct Font {
    const BitmapFont& table;
    TracedGlyph traced[256];
};

Font timesRoman24{TIMES_ROMAN_24, {}};
Font helvetica18{HELVETICA_18, {}};

Font* fontOf(void* handle) {
    if (handle == GLUT_BITMAP_TIMES_ROMAN_24) {
        return &timesRoman24;
    }
    if (handle == GLUT_BITMAP_HELVETICA_18) {
        return &helvetica18;
    }
    return nullptr;
}

const std::vector<Rectangle>& rectanglesOf(Font& font, int character) {
    TracedGlyph& glyph = font.traced[character];
    if (!glyph.done) {
        glyph.rectangles =
            traceGlyph(font.table, font.table.characters + font.table.offsets[character]);
        glyph.done = true;
    }
    return glyph.rectangles;
}

}  // namespace

void glRasterPos2f(GLfloat x, GLfloat y) {
    // Outside the clip volume the position is invalid, and text from it is
    // not drawn at all, as in OpenGL.
    const WindowPoint point = windowPointOf(x, y);
    raster.x = point.x;
    raster.y = point.y;
    raster.valid = point.valid;
    raster.colour = currentColour();
}

void glutBitmapCharacter(void* handle, int character) {
    Font* font = fontOf(handle);
    if (font == nullptr || character < 1 || character > 255) {
        return;
    }
    const BitmapFont& table = font->table;
    if (raster.valid && character >= table.firstDrawn && character <= table.lastDrawn) {
        // OpenGL puts a bitmap's origin on the raster position and cuts the
        // corner to whole pixels, a hair's breadth up so that a position
        // reached by rounding just below a pixel edge counts as on it.
        constexpr double EDGE = 0.0001;
        const int left = static_cast<int>(std::floor(raster.x + EDGE - table.xorig));
        const int bottom = static_cast<int>(std::floor(raster.y + EDGE - table.yorig));
        for (const Rectangle& r : rectanglesOf(*font, character)) {
            addWindowRectangle(left + r.x0, bottom + r.y0, left + r.x1, bottom + r.y1,
                               raster.colour);
        }
    }
    raster.x += table.characters[table.offsets[character]];
}
