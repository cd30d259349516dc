// Where emscripten's emulation of OpenGL 1 over WebGL draws otherwise than
// the desktop, the call is mended on its way there; and every call that
// draws, shows the frame, or changes the colour or the texturing draws the
// text waiting to be drawn first (bitmap_text_web.h).
#include <GL/glut.h>

#include "bitmap_text_web.h"

extern "C" {
// The emulation's own calls (gl_emulation_web.js).
void emulatedBegin(GLenum mode);
void emulatedBindTexture(GLenum target, GLuint name);
void emulatedColor3f(GLfloat red, GLfloat green, GLfloat blue);
void emulatedEnable(GLenum capability);
void emulatedDisable(GLenum capability);
void emulatedClear(GLbitfield mask);
void emulatedFlush();
void emulatedSwapBuffers();
void emulatedTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                        GLsizei height, GLint border, GLenum format, GLenum type,
                        const void* pixels);
}

namespace {

bool isPowerOfTwo(GLsizei n) {
    return (n & (n - 1)) == 0;
}

}  // namespace

// The emulation refuses GL_POLYGON. Every polygon the game draws is convex,
// and a fan of triangles around its first vertex covers the same pixels.
void glBegin(GLenum mode) {
    drawWaitingText();
    emulatedBegin(mode == GL_POLYGON ? GL_TRIANGLE_FAN : mode);
}

// OpenGL 1.1 lets a program name its textures itself, the first bind of a
// name making its texture; WebGL binds only textures it has made, and the
// emulation, names it has given.
void glBindTexture(GLenum target, GLuint name) {
    drawWaitingText();
    emulatedBindTexture(target, name);
}

void glColor3f(GLfloat red, GLfloat green, GLfloat blue) {
    drawWaitingText();
    emulatedColor3f(red, green, blue);
}

void glEnable(GLenum capability) {
    drawWaitingText();
    emulatedEnable(capability);
}

void glDisable(GLenum capability) {
    drawWaitingText();
    emulatedDisable(capability);
}

void glClear(GLbitfield mask) {
    drawWaitingText();
    emulatedClear(mask);
}

void glFlush() {
    drawWaitingText();
    emulatedFlush();
}

void glutSwapBuffers() {
    drawWaitingText();
    emulatedSwapBuffers();
}

// On the desktop a texture without a picture (one that failed to load) leaves
// its quads in the current colour, where WebGL would paint them black: one
// white texel, modulated by the current colour, shows that colour instead.
// WebGL 1 samples a picture whose sides are not powers of two only if it is
// clamped to its edges, which changes nothing when the whole picture is
// stretched over a quad.
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const void* pixels) {
    if (width <= 0 || height <= 0) {
        static const unsigned char WHITE[3] = {255, 255, 255};
        emulatedTexImage2D(target, level, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, WHITE);
        return;
    }
    if (!isPowerOfTwo(width) || !isPowerOfTwo(height)) {
        glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    emulatedTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

// The emulation takes the texture environment's mode, the one setting the
// game makes, only as an integer, and warns of it at every other call.
void glTexEnvf(GLenum target, GLenum name, GLfloat value) {
    glTexEnvi(target, name, static_cast<GLint>(value));
}
