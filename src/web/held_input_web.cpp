/*
 * Runs one frame at a time and holds input that arrives during it, handing that input on in
 * arrival order once the frame returns, then posts a redisplay if another frame was asked for
 * meanwhile.
 */
#include "held_input_web.h"

#include <GL/glut.h>

#include <vector>

namespace {

bool frameRunning = false;
bool frameAsked = false;
std::vector<Input> held;

void handOn(const Input& input) {
    input.handle(input.a, input.b, input.c, input.d);
}

}  // namespace

void runFrame(void (*display)()) {
    if (frameRunning) {
        frameAsked = true;
        return;
    }
    frameRunning = true;
    display();
    frameRunning = false;
    // Swapping the held input out empties `held` before the loop, so the loop never iterates a
    // vector that is being changed under it.
    std::vector<Input> arrived;
    arrived.swap(held);
    for (const Input& input : arrived) {
        handOn(input);
    }
    if (frameAsked) {
        frameAsked = false;
        glutPostRedisplay();
    }
}

void receiveInput(const Input& input) {
    if (frameRunning) {
        held.push_back(input);
    } else {
        handOn(input);
    }
}
