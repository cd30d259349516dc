/*
 * Sends synthetic pointer and keyboard events through the XTest extension on one display, checking
 * at construction that the server has it. Each action ends with XSync, so the server has processed
 * the events before the call returns. click and tapKey are built from press and release pairs.
 */
#include "fake_input.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>

namespace e2e {

FakeInput::FakeInput(Display* display) : display_(display) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        throw std::runtime_error("the X server has no XTest extension");
    }
}

void FakeInput::flush() {
    // XSync waits until the server has handled every request; False keeps events already queued.
    XSync(display_, False);
}

void FakeInput::moveTo(int x, int y) {
    // Coordinates are absolute on the default screen; CurrentTime sends the event without delay.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    flush();
}

void FakeInput::press(unsigned button) {
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    flush();
}

void FakeInput::release(unsigned button) {
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    flush();
}

void FakeInput::click(unsigned button) {
    press(button);
    release(button);
}

void FakeInput::tapKey(KeySym key, bool shifted) {
    const KeyCode code = XKeysymToKeycode(display_, key);
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    // A keycode of 0 means no key in the current keyboard map produces the symbol.
    if (code == 0) {
        throw std::invalid_argument("no key produces the requested symbol");
    }
    // Shift is held down around both the press and the release, for symbols on the shifted level
    // of a key.
    if (shifted) {
        XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    }
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (shifted) {
        XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    }
    flush();
}

}  // namespace e2e
