/*
 * Starts the game: GLUT and the announcement output first, then the window, its projection and
 * pictures, and the link from the rules to the shell. Only after that are the display, input, menu
 * and reshape callbacks registered and control handed to GLUT's loop.
 */
#include <GL/glut.h>

#include "announcement_output.h"
#include "frames.h"
#include "input.h"
#include "layout.h"
#include "menus.h"
#include "scene.h"
#include "window.h"
#include "window_system.h"

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    openAnnouncementOutput(argc, argv);
    // The depth buffer is asked for but never used: drawing order alone
    // decides what shows.
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(windowWidth, windowHeight);
    glutInitWindowPosition(100, 100);
    glutCreateWindow(" <<<<< Vida do lumo >>>>>");
    // Must follow glutCreateWindow, since each system's version finds the window through the GL
    // context made current there.
    fitWindowToSystem();
    initScene();
    connectRulesToShell();

    glutDisplayFunc(onDisplay);
    glutMouseFunc(onMouse);
    glutKeyboardFunc(onKeyboard);
    glutSpecialFunc(onSpecialKey);
    createMenus();
    glutReshapeFunc(onReshape);
    glutMainLoop();
    return 0;
}
