#include "scene.h"

#include <GL/glu.h>

#include "image.h"
#include "layout.h"
#include "textures.h"

namespace {

Image imageE;
Image imageX;
Image imageO;

}  // namespace

void initScene() {
    glClearColor(0.0f, 0.0f, 0.5f, 0.0f);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, cellWidth * 5, 0, cellHeight * 5);

    // A picture that fails to load has said so on standard output; it is
    // uploaded all the same and its cells are drawn untextured.
    imageE.loadBmp("E.bmp");
    imageE.uploadTexture(TEXTURE_EMPTY);
    imageX.loadBmp("X.bmp");
    imageX.uploadTexture(TEXTURE_X);
    imageO.loadBmp("O.bmp");
    imageO.uploadTexture(TEXTURE_O);
}
