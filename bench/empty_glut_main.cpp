// The least a GLUT program of the game's shape does: a 500 x 500 window whose
// every frame is cleared to the game's dark blue, taking clicks and keys and
// doing nothing with them. Made into a page as the game is, it is the floor
// the page's first frame is measured against.
#include <GL/glut.h>

namespace {

void display() {
    glClearColor(0.0f, 0.0f, 0.5f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

void mouse(int, int, int, int) {}
void keyboard(unsigned char, int, int) {}
void special(int, int, int) {}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(500, 500);
    glutCreateWindow(" <<<<< Vida do lumo >>>>>");
    glutDisplayFunc(display);
    glutMouseFunc(mouse);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(special);
    glutMainLoop();
    return 0;
}
