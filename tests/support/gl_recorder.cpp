/*
 * Defines the GL, GLU and GLUT entry points with C linkage, and each one appends its name and
 * arguments to a single file-level list instead of drawing. Menu calls also build RecordedMenu
 * entries on the menu created last. drawnPolygons and drawnTexts replay the list in order and
 * carry colour and texture state forward, so a test sees each shape with the state in force when
 * it was drawn. clearGlCalls empties calls and menus together.
 */
#include "gl_recorder.h"

#include <GL/glu.h>
#include <GL/glut.h>

#include <algorithm>

namespace {

std::vector<GlCall> calls;
std::vector<RecordedMenu> menus;
// This is the id glutCreateMenu last returned, and 0 means none. The entry functions index
// menus[currentMenu - 1], so a menu must be created before them.
int currentMenu = 0;

void record(const char* name, std::vector<double> args = {}, std::string text = {},
            const void* pointer = nullptr) {
    calls.push_back({name, std::move(args), std::move(text), pointer});
}

}  // namespace

// The bitmap fonts are named by the addresses of these objects.
void* glutBitmapTimesRoman24 = nullptr;
void* glutBitmapHelvetica18 = nullptr;

const std::vector<GlCall>& glCalls() {
    return calls;
}

void clearGlCalls() {
    calls.clear();
    menus.clear();
    currentMenu = 0;
}

std::vector<std::string> glCallNames() {
    std::vector<std::string> names;
    for (const GlCall& call : calls) {
        names.push_back(call.name);
    }
    return names;
}

int countGlCalls(const std::string& name) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const GlCall& call) { return call.name == name; }));
}

std::vector<DrawnPolygon> drawnPolygons() {
    std::vector<DrawnPolygon> polygons;
    // The replay starts from a fresh GL context's state: white colour, texturing off, texture 0
    // and GL_MODULATE. Calls made before any of these are set therefore read as GL would read
    // them.
    GlColour colour{1, 1, 1};
    bool textured = false;
    unsigned texture = 0;
    int envMode = GL_MODULATE;
    Point texCoord{0, 0};
    // This points at the polygon between glBegin and glEnd, and vertices outside that pair are
    // dropped. It is re-taken after each push_back because the vector may reallocate.
    DrawnPolygon* open = nullptr;
    for (const GlCall& call : calls) {
        if (call.name == "glColor3f") {
            colour = {call.args[0], call.args[1], call.args[2]};
        } else if (call.name == "glEnable" && call.args[0] == GL_TEXTURE_2D) {
            textured = true;
        } else if (call.name == "glDisable" && call.args[0] == GL_TEXTURE_2D) {
            textured = false;
        } else if (call.name == "glBindTexture") {
            // args[1] is the texture name, and any target counts, not only GL_TEXTURE_2D.
            texture = static_cast<unsigned>(call.args[1]);
        } else if (call.name == "glTexEnvf") {
            envMode = static_cast<int>(call.args[2]);
        } else if (call.name == "glBegin") {
            // glBegin's mode is not read, so every primitive becomes a DrawnPolygon.
            polygons.push_back({{}, {}, colour, textured, texture, envMode});
            open = &polygons.back();
        } else if (call.name == "glTexCoord2f") {
            // A coordinate is stored when it is given, not when a vertex follows. texCoords
            // therefore lines up with vertices only if each vertex has its own glTexCoord2f.
            texCoord = {call.args[0], call.args[1]};
            if (open) {
                open->texCoords.push_back(texCoord);
            }
        } else if ((call.name == "glVertex2i" || call.name == "glVertex2f") && open) {
            open->vertices.push_back({call.args[0], call.args[1]});
        } else if (call.name == "glEnd") {
            open = nullptr;
        }
    }
    return polygons;
}

std::vector<DrawnText> drawnTexts() {
    std::vector<DrawnText> texts;
    // Text takes the colour current at glRasterPos2f, as GL latches the raster colour there; a
    // glColor3f after the position does not change it.
    GlColour colour{1, 1, 1};
    for (const GlCall& call : calls) {
        if (call.name == "glColor3f") {
            colour = {call.args[0], call.args[1], call.args[2]};
        } else if (call.name == "glRasterPos2f") {
            texts.push_back({{call.args[0], call.args[1]}, nullptr, {}, colour});
        } else if (call.name == "glutBitmapCharacter" && !texts.empty()) {
            texts.back().font = call.pointer;
            texts.back().text += call.text;
        }
    }
    return texts;
}

const std::vector<RecordedMenu>& recordedMenus() {
    return menus;
}

extern "C" {

void glBegin(GLenum mode) {
    record("glBegin", {static_cast<double>(mode)});
}
void glEnd() {
    record("glEnd");
}
void glVertex2i(GLint x, GLint y) {
    record("glVertex2i", {double(x), double(y)});
}
void glVertex2f(GLfloat x, GLfloat y) {
    record("glVertex2f", {x, y});
}
void glColor3f(GLfloat r, GLfloat g, GLfloat b) {
    record("glColor3f", {r, g, b});
}
void glTexCoord2f(GLfloat s, GLfloat t) {
    record("glTexCoord2f", {s, t});
}
void glEnable(GLenum cap) {
    record("glEnable", {double(cap)});
}
void glDisable(GLenum cap) {
    record("glDisable", {double(cap)});
}
void glTexEnvf(GLenum target, GLenum name, GLfloat value) {
    record("glTexEnvf", {double(target), double(name), value});
}
void glBindTexture(GLenum target, GLuint texture) {
    record("glBindTexture", {double(target), double(texture)});
}
void glTexParameteri(GLenum target, GLenum name, GLint value) {
    record("glTexParameteri", {double(target), double(name), double(value)});
}
void glPixelStorei(GLenum name, GLint value) {
    record("glPixelStorei", {double(name), double(value)});
}
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const GLvoid* pixels) {
    record("glTexImage2D",
           {double(target), double(level), double(internalFormat), double(width), double(height),
            double(border), double(format), double(type)},
           {}, pixels);
}
void glFlush() {
    record("glFlush");
}
void glClear(GLbitfield mask) {
    record("glClear", {double(mask)});
}
void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) {
    record("glClearColor", {r, g, b, a});
}
void glMatrixMode(GLenum mode) {
    record("glMatrixMode", {double(mode)});
}
void glLoadIdentity() {
    record("glLoadIdentity");
}
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    record("glViewport", {double(x), double(y), double(width), double(height)});
}
void glRasterPos2f(GLfloat x, GLfloat y) {
    record("glRasterPos2f", {x, y});
}

void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) {
    record("gluOrtho2D", {left, right, bottom, top});
}

void glutBitmapCharacter(void* font, int character) {
    // The character is also kept as text so drawnTexts can join whole strings; char(character)
    // keeps only the low byte.
    record("glutBitmapCharacter", {double(character)}, std::string(1, char(character)), font);
}
void glutSwapBuffers() {
    record("glutSwapBuffers");
}
void glutPostRedisplay() {
    record("glutPostRedisplay");
}

int glutCreateMenu(void (*callback)(int)) {
    record("glutCreateMenu", {}, {}, reinterpret_cast<const void*>(callback));
    // The new menu has no entries and attachedButton -1, and it becomes current. Ids start at 1,
    // so menu N is menus[N - 1].
    menus.push_back({callback, {}, {}, -1});
    currentMenu = static_cast<int>(menus.size());
    return currentMenu;
}
void glutAddMenuEntry(const char* label, int value) {
    record("glutAddMenuEntry", {double(value)}, label);
    menus[currentMenu - 1].entries.emplace_back(label, value);
}
void glutAddSubMenu(const char* label, int subMenu) {
    record("glutAddSubMenu", {double(subMenu)}, label);
    // A submenu takes an entry with value -1 so the entry order shows where it sits, and its id
    // goes to subMenus.
    menus[currentMenu - 1].entries.emplace_back(label, -1);
    menus[currentMenu - 1].subMenus.push_back(subMenu);
}
void glutAttachMenu(int button) {
    record("glutAttachMenu", {double(button)});
    menus[currentMenu - 1].attachedButton = button;
}

}  // extern "C"
