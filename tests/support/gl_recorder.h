#pragma once

// A stand-in for the GL, GLU and GLUT functions the game calls. Linked into a
// test in place of the real libraries, it runs the drawing code without a
// display and keeps every call, so a test can replay what would have been
// drawn.

#include <string>
#include <vector>

struct GlCall {
    std::string name;
    std::vector<double> args;       // numeric arguments, in order
    std::string text;               // a string argument (menu label) or the character drawn
    const void* pointer = nullptr;  // a font or a callback
};

const std::vector<GlCall>& glCalls();
void clearGlCalls();  // and the recorded menus

// The calls by name only, in order, e.g. to check a sequence.
std::vector<std::string> glCallNames();
int countGlCalls(const std::string& name);

struct Point {
    double x;
    double y;
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
};

struct GlColour {
    double r;
    double g;
    double b;
    bool operator==(const GlColour& other) const { return r == other.r && g == other.g && b == other.b; }
};

// One glBegin(GL_POLYGON) .. glEnd, with the state it was drawn in.
struct DrawnPolygon {
    std::vector<Point> vertices;
    std::vector<Point> texCoords;  // one per vertex when texture coordinates were given
    GlColour colour;
    bool textured;     // GL_TEXTURE_2D enabled
    unsigned texture;  // bound texture name
    int envMode;       // texture environment mode in force
};

// One raster position and the characters that followed it.
struct DrawnText {
    Point at;
    const void* font;
    std::string text;
    GlColour colour;  // current when the raster position was set
};

std::vector<DrawnPolygon> drawnPolygons();
std::vector<DrawnText> drawnTexts();

// Menus made with glutCreateMenu: their callbacks, entries and the button they
// were attached to.
struct RecordedMenu {
    void (*callback)(int);
    std::vector<std::pair<std::string, int>> entries;  // value -1 marks a submenu
    std::vector<int> subMenus;                         // the submenu ids, in entry order
    int attachedButton = -1;
};
const std::vector<RecordedMenu>& recordedMenus();  // menu id N is element N - 1
