#pragma once

#include <X11/Xlib.h>

namespace e2e {

// Input sent through the XTest extension, indistinguishable for the game from a
// person's mouse and keyboard. Positions are in screen pixels.
class FakeInput {
public:
    explicit FakeInput(Display* display);

    void moveTo(int x, int y);
    void press(unsigned button);
    void release(unsigned button);
    void click(unsigned button);
    void tapKey(KeySym key, bool shifted);

private:
    void flush();

    Display* display_;
};

}  // namespace e2e
