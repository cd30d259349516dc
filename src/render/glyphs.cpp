#include "glyphs.h"

#include <GL/gl.h>

#include <cstddef>

#include "colours.h"
#include "layout.h"

namespace {

// Every vertex lies a fixed number of pixels from one named edge of its cell;
// the offsets never scale, so the figures keep their size when the window
// grows and only the pieces anchored to the far edges move apart.
enum class Edge { Left, Right, Bottom, Top };

struct Anchor {
    Edge edge;
    int offset;  // pixels, rightwards or upwards
};

struct Vertex {
    Anchor x;
    Anchor y;
};

struct GlyphPolygon {
    Colour colour;
    int vertexCount;
    Vertex vertices[6];
};

constexpr Colour MAGENTA{1.0f, 0.0f, 1.0f};
constexpr Colour GREEN{0.0f, 1.0f, 0.0f};
constexpr Colour BLACK{0.0f, 0.0f, 0.0f};

constexpr Anchor L(int offset) {
    return {Edge::Left, offset};
}
constexpr Anchor R(int offset) {
    return {Edge::Right, offset};
}
constexpr Anchor B(int offset) {
    return {Edge::Bottom, offset};
}
constexpr Anchor T(int offset) {
    return {Edge::Top, offset};
}

constexpr GlyphPolygon FACE[] = {
    {MAGENTA,
     6,  // mouth, pointed at both ends
     {{L(25), B(15)},
      {L(15), B(20)},
      {L(25), B(25)},
      {R(-25), B(25)},
      {R(-15), B(20)},
      {R(-25), B(15)}}},
    {GREEN, 4, {{L(20), B(60)}, {L(20), B(75)}, {L(35), B(75)}, {L(35), B(60)}}},      // left eye
    {GREEN, 4, {{R(-20), B(60)}, {R(-20), B(75)}, {R(-35), B(75)}, {R(-35), B(60)}}},  // right eye
};

constexpr GlyphPolygon COMPUTER[] = {
    // The screen is the one piece whose top follows the cell's top edge.
    {BLACK, 4, {{L(25), B(30)}, {L(25), T(-35)}, {L(75), T(-35)}, {L(75), B(30)}}},
    {BLACK, 4, {{L(15), B(15)}, {L(25), B(25)}, {R(-25), B(25)}, {R(-15), B(15)}}},  // base
};

int edgeAt(Edge edge, int col, int row) {
    switch (edge) {
        case Edge::Left:
            return col * cellWidth;
        case Edge::Right:
            return (col + 1) * cellWidth;
        case Edge::Bottom:
            return row * cellHeight;
        case Edge::Top:
            return (row + 1) * cellHeight;
    }
    return 0;
}

int coordinate(Anchor anchor, int col, int row) {
    return edgeAt(anchor.edge, col, row) + anchor.offset;
}

bool isBoardCell(int col, int row) {
    return col >= 1 && col <= 3 && row >= 1 && row <= 3;
}

template <std::size_t N>
void drawGlyph(const GlyphPolygon (&glyph)[N], int col, int row) {
    if (!isBoardCell(col, row)) {
        return;
    }
    for (const GlyphPolygon& polygon : glyph) {
        setColour(polygon.colour);
        glBegin(GL_POLYGON);
        for (int v = 0; v < polygon.vertexCount; ++v) {
            const Vertex& vertex = polygon.vertices[v];
            glVertex2f(static_cast<float>(coordinate(vertex.x, col, row)),
                       static_cast<float>(coordinate(vertex.y, col, row)));
        }
        glEnd();
        glFlush();
    }
}

}  // namespace

void drawFaceGlyph(int col, int row) {
    drawGlyph(FACE, col, row);
}

void drawComputerGlyph(int col, int row) {
    drawGlyph(COMPUTER, col, row);
}
