// Bitmap text, which WebGL and emscripten's GLUT lack: the raster position
// and GLUT's bitmap characters. Each character is drawn from freeglut's own
// glyph table as quads over its lit pixels, on the very pixels glBitmap
// lights, so the texts come out as on the desktop. The quads take the colour
// current when they are drawn, where OpenGL would take the one current when
// the raster position was set; the game never changes it in between, and a
// change of colour draws the text written before it.
#include "bitmap_text_web.h"

#include <GL/glut.h>

#include <cmath>
#include <vector>

#include "bitmap_fonts.h"

// GLUT names a font by the address of one of these; their values mean nothing.
void* glutBitmapTimesRoman24 = nullptr;
void* glutBitmapHelvetica18 = nullptr;

namespace {

struct RasterPosition {
    double x = 0.0;  // window pixels, from the bottom left
    double y = 0.0;
    bool valid = false;
};

RasterPosition raster;

// column-major 4 x 4 matrix times (x, y, 0, 1)
void transform(const GLfloat m[16], const double in[4], double out[4]) {
    for (int row = 0; row < 4; ++row) {
        out[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
    }
}

bool isLit(const unsigned char* rowBytes, int column) {
    return (rowBytes[column / 8] & (0x80 >> (column % 8))) != 0;
}

// The quads are given in window pixels: while they are drawn, the matrices
// map the viewport's pixels one to one. Gives the matrix mode to go back to.
GLint beginWindowPixels() {
    GLint matrixMode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(viewport[0], viewport[0] + viewport[2], viewport[1], viewport[1] + viewport[3], -1.0,
            1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    return matrixMode;
}

void endWindowPixels(GLint matrixMode) {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(matrixMode);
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

// The quads of the characters written since the text was last drawn, in
// window pixels: the emulation draws each call from the program far more
// slowly than a vertex from an array, so the texts wait to be drawn together.
std::vector<GLfloat> waiting;

// The glyph's rectangles, its bottom-left corner at (left, bottom).
void addGlyph(const std::vector<Rectangle>& glyph, int left, int bottom) {
    for (const Rectangle& r : glyph) {
        const GLfloat x0 = static_cast<GLfloat>(left + r.x0);
        const GLfloat x1 = static_cast<GLfloat>(left + r.x1);
        const GLfloat y0 = static_cast<GLfloat>(bottom + r.y0);
        const GLfloat y1 = static_cast<GLfloat>(bottom + r.y1);
        waiting.insert(waiting.end(), {x0, y0, x1, y0, x1, y1, x0, y1});
    }
}

}  // namespace

void glRasterPos2f(GLfloat x, GLfloat y) {
    GLfloat modelview[16];
    GLfloat projection[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const double object[4] = {x, y, 0.0, 1.0};
    double eye[4];
    double clip[4];
    transform(modelview, object, eye);
    transform(projection, eye, clip);
    // Outside the clip volume the position is invalid, and text from it is
    // not drawn at all, as in OpenGL.
    raster.valid = std::fabs(clip[0]) <= clip[3] && std::fabs(clip[1]) <= clip[3] &&
                   std::fabs(clip[2]) <= clip[3];
    raster.x = viewport[0] + (clip[0] / clip[3] + 1.0) * viewport[2] / 2.0;
    raster.y = viewport[1] + (clip[1] / clip[3] + 1.0) * viewport[3] / 2.0;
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
        addGlyph(rectanglesOf(*font, character),
                 static_cast<int>(std::floor(raster.x + EDGE - table.xorig)),
                 static_cast<int>(std::floor(raster.y + EDGE - table.yorig)));
    }
    raster.x += table.characters[table.offsets[character]];
}

void drawWaitingText() {
    if (waiting.empty()) {
        return;
    }
    const GLint matrixMode = beginWindowPixels();
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, waiting.data());
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(waiting.size() / 2));
    glDisableClientState(GL_VERTEX_ARRAY);
    endWindowPixels(matrixMode);
    waiting.clear();
}
