// Draws each argument as a line of GLUT bitmap text, white on black, so the
// tests learn the exact pixels the game's texts make with the same fonts. An
// argument is a font letter (T: Times Roman 24, H: Helvetica 18) followed by
// the text; line i has its baseline 9 pixels above the bottom of the i-th band
// of 32 pixels from the top, and starts 10 pixels from the left.
#include <GL/glut.h>

#include <string>
#include <vector>

namespace {

constexpr int BAND = 32;
constexpr int WIDTH = 1000;

std::vector<std::string> lines;

void draw() {
    const int height = static_cast<int>(lines.size()) * BAND;
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1.0f, 1.0f, 1.0f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        void* font = lines[i][0] == 'T' ? GLUT_BITMAP_TIMES_ROMAN_24 : GLUT_BITMAP_HELVETICA_18;
        glRasterPos2i(10, height - static_cast<int>(i + 1) * BAND + 9);
        for (std::size_t c = 1; c < lines[i].size(); ++c) {
            glutBitmapCharacter(font, static_cast<unsigned char>(lines[i][c]));
        }
    }
    glFlush();
    glutSwapBuffers();
}

void reshape(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, width, 0, height);
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    lines.assign(argv + 1, argv + argc);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowSize(WIDTH, static_cast<int>(lines.size()) * BAND);
    glutInitWindowPosition(0, 0);
    glutCreateWindow("vida text oracle");
    glutDisplayFunc(draw);
    glutReshapeFunc(reshape);
    glutMainLoop();
}
