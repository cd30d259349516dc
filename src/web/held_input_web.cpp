#include "held_input_web.h"

#include <GL/glut.h>

#include <utility>
#include <vector>

namespace {

bool frameRunning = false;
bool frameAsked = false;
std::vector<std::function<void()>> held;

}  // namespace

void runFrame(void (*display)()) {
    if (frameRunning) {
        frameAsked = true;
        return;
    }
    frameRunning = true;
    display();
    frameRunning = false;
    std::vector<std::function<void()>> arrived;
    arrived.swap(held);
    for (const std::function<void()>& input : arrived) {
        input();
    }
    if (frameAsked) {
        frameAsked = false;
        glutPostRedisplay();
    }
}

void receiveInput(std::function<void()> input) {
    if (frameRunning) {
        held.push_back(std::move(input));
    } else {
        input();
    }
}
