// The page's OpenGL: the calls of OpenGL 1 the game makes, and no other,
// drawn through WebGL (gl_backend_web.js). Emscripten's own GL is not linked
// into the page (cmake/web.cmake), so a call the game starts to make that is
// not here fails the page's link as an undefined symbol.
//
// The calls, and what each does here:
//
// glBegin(GL_QUADS),        the vertices between them become triangles in the batch: two for
//   glBegin(GL_POLYGON),    each quad, a fan for a polygon (the game's are all convex); no other
//   glEnd                   mode is drawn
// glVertex2i, glVertex2f    a vertex, in the colour, texture coordinates and texturing current
// glColor3f                 the colour of the vertices that follow
// glTexCoord2f              their texture coordinates
// glEnable, glDisable       of GL_TEXTURE_2D: whether they take the bound texture; no other
//                           capability is kept
// glTexEnvf                 GL_TEXTURE_ENV_MODE, GL_MODULATE or GL_REPLACE: whether the texture
//                           is tinted by their colour or shown as it is
// glBindTexture             the texture they take: as in OpenGL 1.1, the game names its
//                           textures itself
// glTexImage2D              GL_RGB pictures of GL_UNSIGNED_BYTE: the bound texture's picture.
//                           One of no pixels (a picture that failed to load) is made one white
//                           texel, so that its quads show their own colour, as on the desktop;
//                           sides that are not powers of two are clamped to the edge, the only
//                           way WebGL 1 samples them
// glTexParameteri           the bound texture's filters
// glPixelStorei             GL_UNPACK_ALIGNMENT: the alignment of the rows of the pictures that
//                           follow
// glClearColor, glClear     GL_COLOR_BUFFER_BIT; the clear drops whatever waits to be drawn,
//                           which it would cover
// glViewport                the window's pixels drawn into
// glMatrixMode,             the projection and model-view matrices, which the vertex shader
//   glLoadIdentity,         applies as OpenGL does
//   gluOrtho2D
// glFlush                   nothing: what is drawn shows once the browser has its thread back
// glutCreateWindow          the WebGL context, and the one shader program that draws everything,
//                           compiled there, once
// glRasterPos2f,            in bitmap_text_web.cpp: the glyphs' pixels as rectangles in the same
//   glutBitmapCharacter     batch
//
// Everything waits in one batch, drawn in one WebGL draw once the browser
// has its thread back (the frame is over, or a pause sleeps in it), or
// earlier, before a change the batch cannot carry: of a matrix or the
// viewport, of a picture or filter of a texture it holds, or a texture more
// than it has units for. Each vertex carries its colour, texture coordinates
// and texturing (none, or a texture unit, tinted or not), and each texture a
// batch takes is bound to a unit of its own, so that a frame with all three
// pictures, its coloured quads and its texts goes out in one draw.
#include "gl_backend_web.h"

#include <GL/glu.h>
#include <GL/glut.h>

#include <cmath>
#include <vector>

extern "C" {
// gl_backend_web.js
int webglStart(int textureUnits, void (*drawWaiting)());
void webglDrawSoon();
void webglDraw(const void* vertices, int count, const GLuint* textures, int textureCount,
               const GLfloat* matrices);
void webglClear(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void webglViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void webglUploadTexture(GLuint name, GLsizei width, GLsizei height, const void* pixels, int bytes,
                        int alignment);
void webglTextureParameter(GLuint name, GLenum parameter, GLint value);
}

namespace {

// As many as the shader samples from (gl_backend_web.js); WebGL 1 has at
// least 8. The game shows three pictures.
constexpr int TEXTURE_UNITS = 4;

struct Vertex {
    GLfloat x;
    GLfloat y;
    VertexColour colour;
    GLfloat s;
    GLfloat t;
    // 0: untextured; otherwise its texture unit plus one, negative where the
    // texture replaces the colour rather than being tinted by it.
    GLfloat texturing;
};
static_assert(sizeof(Vertex) == 8 * sizeof(GLfloat), "the shader reads eight floats a vertex");

// OpenGL's state, as far as the game sets it.
VertexColour colour{1.0f, 1.0f, 1.0f};
GLfloat textureS = 0.0f;
GLfloat textureT = 0.0f;
bool texturing = false;
bool replacing = false;
GLuint boundTexture = 0;
GLint unpackAlignment = 4;
GLfloat clearColour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
GLint viewport[4] = {0, 0, 0, 0};

// Column-major, the projection's first and the model-view's after it, as the
// shader takes them.
constexpr int PROJECTION = 0;
constexpr int MODEL_VIEW = 1;
GLfloat matrices[2][16] = {
    {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
};
int currentMatrix = MODEL_VIEW;

// The batch: its triangles, and the texture on each unit it samples.
std::vector<Vertex> waiting;
GLuint waitingTextures[TEXTURE_UNITS];
int waitingTextureCount = 0;

void drawWaiting() {
    if (!waiting.empty()) {
        webglDraw(waiting.data(), static_cast<int>(waiting.size()), waitingTextures,
                  waitingTextureCount, &matrices[0][0]);
    }
    waiting.clear();
    waitingTextureCount = 0;
}

void dropWaiting() {
    waiting.clear();
    waitingTextureCount = 0;
}

bool holdsTexture(GLuint name) {
    for (int unit = 0; unit < waitingTextureCount; ++unit) {
        if (waitingTextures[unit] == name) {
            return true;
        }
    }
    return false;
}

int unitOf(GLuint name) {
    for (int unit = 0; unit < waitingTextureCount; ++unit) {
        if (waitingTextures[unit] == name) {
            return unit;
        }
    }
    if (waitingTextureCount == TEXTURE_UNITS) {
        drawWaiting();
    }
    waitingTextures[waitingTextureCount] = name;
    return waitingTextureCount++;
}

// What the vertices of the primitive begun now take of the texture.
GLfloat texturingNow() {
    if (!texturing) {
        return 0.0f;
    }
    const GLfloat unit = static_cast<GLfloat>(unitOf(boundTexture) + 1);
    return replacing ? -unit : unit;
}

void addToBatch(const Vertex& vertex) {
    if (waiting.empty()) {
        webglDrawSoon();
    }
    waiting.push_back(vertex);
}

// The primitive between glBegin and glEnd.
GLenum primitiveMode = 0;
GLfloat primitiveTexturing = 0.0f;
std::vector<Vertex> primitive;

void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    addToBatch(a);
    addToBatch(b);
    addToBatch(c);
}

void addVertex(GLfloat x, GLfloat y) {
    primitive.push_back({x, y, colour, textureS, textureT, primitiveTexturing});
}

// column-major 4 x 4 matrix times (x, y, z, w)
void transform(const GLfloat m[16], const double in[4], double out[4]) {
    for (int row = 0; row < 4; ++row) {
        out[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
    }
}

// Whatever a matrix or the viewport changes, the batch waiting was meant to
// be drawn with the old one.
void changeMatrix() {
    drawWaiting();
}

bool isPowerOfTwo(GLsizei n) {
    return (n & (n - 1)) == 0;
}

}  // namespace

int glutCreateWindow(const char* /*title*/) {
    if (!webglStart(TEXTURE_UNITS, drawWaiting)) {
        return 0;
    }
    viewport[2] = glutGet(GLUT_WINDOW_WIDTH);
    viewport[3] = glutGet(GLUT_WINDOW_HEIGHT);
    return 1;
}

void glBegin(GLenum mode) {
    primitiveMode = mode;
    primitiveTexturing = texturingNow();
    primitive.clear();
}

void glEnd() {
    const std::size_t count = primitive.size();
    if (primitiveMode == GL_QUADS) {
        for (std::size_t q = 0; q + 3 < count; q += 4) {
            addTriangle(primitive[q], primitive[q + 1], primitive[q + 2]);
            addTriangle(primitive[q], primitive[q + 2], primitive[q + 3]);
        }
    } else if (primitiveMode == GL_POLYGON) {
        for (std::size_t v = 1; v + 1 < count; ++v) {
            addTriangle(primitive[0], primitive[v], primitive[v + 1]);
        }
    }
    primitive.clear();
}

void glVertex2i(GLint x, GLint y) {
    addVertex(static_cast<GLfloat>(x), static_cast<GLfloat>(y));
}

void glVertex2f(GLfloat x, GLfloat y) {
    addVertex(x, y);
}

void glColor3f(GLfloat red, GLfloat green, GLfloat blue) {
    colour = {red, green, blue};
}

void glTexCoord2f(GLfloat s, GLfloat t) {
    textureS = s;
    textureT = t;
}

void glEnable(GLenum capability) {
    if (capability == GL_TEXTURE_2D) {
        texturing = true;
    }
}

void glDisable(GLenum capability) {
    if (capability == GL_TEXTURE_2D) {
        texturing = false;
    }
}

void glTexEnvf(GLenum target, GLenum name, GLfloat value) {
    if (target == GL_TEXTURE_ENV && name == GL_TEXTURE_ENV_MODE) {
        replacing = static_cast<GLenum>(value) == GL_REPLACE;
    }
}

void glBindTexture(GLenum /*target*/, GLuint name) {
    boundTexture = name;
}

void glTexImage2D(GLenum /*target*/, GLint /*level*/, GLint /*internalFormat*/, GLsizei width,
                  GLsizei height, GLint /*border*/, GLenum /*format*/, GLenum /*type*/,
                  const void* pixels) {
    if (holdsTexture(boundTexture)) {
        drawWaiting();
    }
    if (width <= 0 || height <= 0 || pixels == nullptr) {
        static const unsigned char WHITE[3] = {255, 255, 255};
        webglUploadTexture(boundTexture, 1, 1, WHITE, 3, 1);
        return;
    }
    if (!isPowerOfTwo(width) || !isPowerOfTwo(height)) {
        webglTextureParameter(boundTexture, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        webglTextureParameter(boundTexture, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    const int rowBytes = width * 3;
    const int stride = (rowBytes + unpackAlignment - 1) / unpackAlignment * unpackAlignment;
    webglUploadTexture(boundTexture, width, height, pixels, stride * (height - 1) + rowBytes,
                       unpackAlignment);
}

void glTexParameteri(GLenum /*target*/, GLenum name, GLint value) {
    if (holdsTexture(boundTexture)) {
        drawWaiting();
    }
    webglTextureParameter(boundTexture, name, value);
}

void glPixelStorei(GLenum name, GLint value) {
    if (name == GL_UNPACK_ALIGNMENT) {
        unpackAlignment = value;
    }
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    clearColour[0] = red;
    clearColour[1] = green;
    clearColour[2] = blue;
    clearColour[3] = alpha;
}

void glClear(GLbitfield mask) {
    if ((mask & GL_COLOR_BUFFER_BIT) != 0) {
        dropWaiting();
        webglClear(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    }
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    changeMatrix();
    viewport[0] = x;
    viewport[1] = y;
    viewport[2] = width;
    viewport[3] = height;
    webglViewport(x, y, width, height);
}

void glMatrixMode(GLenum mode) {
    currentMatrix = mode == GL_PROJECTION ? PROJECTION : MODEL_VIEW;
}

void glLoadIdentity() {
    changeMatrix();
    GLfloat* m = matrices[currentMatrix];
    for (int i = 0; i < 16; ++i) {
        m[i] = i % 5 == 0 ? 1.0f : 0.0f;
    }
}

// The current matrix times the orthographic projection, worked in double and
// kept in float, as OpenGL keeps it.
void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) {
    changeMatrix();
    double ortho[16] = {};
    ortho[0] = 2.0 / (right - left);
    ortho[5] = 2.0 / (top - bottom);
    ortho[10] = -1.0;
    ortho[12] = -(right + left) / (right - left);
    ortho[13] = -(top + bottom) / (top - bottom);
    ortho[15] = 1.0;
    GLfloat* m = matrices[currentMatrix];
    GLfloat product[16];
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += m[k * 4 + row] * ortho[column * 4 + k];
            }
            product[column * 4 + row] = static_cast<GLfloat>(sum);
        }
    }
    for (int i = 0; i < 16; ++i) {
        m[i] = product[i];
    }
}

void glFlush() {}

WindowPoint windowPointOf(GLfloat x, GLfloat y) {
    const double object[4] = {x, y, 0.0, 1.0};
    double eye[4];
    double clip[4];
    transform(matrices[MODEL_VIEW], object, eye);
    transform(matrices[PROJECTION], eye, clip);
    return {viewport[0] + (clip[0] / clip[3] + 1.0) * viewport[2] / 2.0,
            viewport[1] + (clip[1] / clip[3] + 1.0) * viewport[3] / 2.0,
            std::fabs(clip[0]) <= clip[3] && std::fabs(clip[1]) <= clip[3] &&
                std::fabs(clip[2]) <= clip[3]};
}

VertexColour currentColour() {
    return colour;
}

// The rectangle's corners are taken back through the viewport and the
// matrices to the game's coordinates, which the shader maps forward again:
// the game's matrices only scale and move, and the corners come back within
// a hair of whole pixels, never near the pixels' centres, which decide what
// is lit.
void addWindowRectangle(int left, int bottom, int right, int top, const VertexColour& colour) {
    // The model-view and projection together, in x and y.
    double whole[16];
    const GLfloat* p = matrices[PROJECTION];
    const GLfloat* mv = matrices[MODEL_VIEW];
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += static_cast<double>(p[k * 4 + row]) * mv[column * 4 + k];
            }
            whole[column * 4 + row] = sum;
        }
    }
    const double determinant = whole[0] * whole[5] - whole[4] * whole[1];
    if (determinant == 0.0 || viewport[2] == 0 || viewport[3] == 0) {
        return;
    }
    auto gameCoordinates = [&](int windowX, int windowY) {
        const double clipX = (windowX - viewport[0]) * 2.0 / viewport[2] - 1.0 - whole[12];
        const double clipY = (windowY - viewport[1]) * 2.0 / viewport[3] - 1.0 - whole[13];
        return Vertex{static_cast<GLfloat>((whole[5] * clipX - whole[4] * clipY) / determinant),
                      static_cast<GLfloat>((whole[0] * clipY - whole[1] * clipX) / determinant),
                      colour,
                      0.0f,
                      0.0f,
                      0.0f};
    };
    const Vertex a = gameCoordinates(left, bottom);
    const Vertex b = gameCoordinates(right, bottom);
    const Vertex c = gameCoordinates(right, top);
    const Vertex d = gameCoordinates(left, top);
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}
