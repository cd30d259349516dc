#pragma once

#include <GL/glut.h>

#include <algorithm>
#include <ostream>

#include "game_fixture.h"
#include "gl_recorder.h"
#include "layout.h"
#include "window.h"

// A game fixture whose GL calls are recorded, in a window of the given size.
class ShellFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        resizeTo(500, 500);
        clearGlCalls();
    }

    static void resizeTo(int width, int height) {
        onReshape(width, height);
        clearGlCalls();
    }

    // Names the font the way the tests' messages read best.
    static const void* times24() { return GLUT_BITMAP_TIMES_ROMAN_24; }
    static const void* helvetica18() { return GLUT_BITMAP_HELVETICA_18; }
};

// The polygon's bounding box, to compare quads regardless of start vertex.
struct Bounds {
    double left, bottom, right, top;
    bool operator==(const Bounds& o) const {
        return left == o.left && bottom == o.bottom && right == o.right && top == o.top;
    }
};

inline Bounds boundsOf(const DrawnPolygon& polygon) {
    Bounds box{1e9, 1e9, -1e9, -1e9};
    for (const Point& p : polygon.vertices) {
        box.left = std::min(box.left, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.right = std::max(box.right, p.x);
        box.top = std::max(box.top, p.y);
    }
    return box;
}

inline std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "[" << b.left << ".." << b.right << " x " << b.bottom << ".." << b.top << "]";
}
inline std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const GlColour& c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}
