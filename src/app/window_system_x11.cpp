#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <vector>

#include "icon.h"
#include "window_system.h"

namespace {

// The class is the desktop entry's name, which is how a dock or a task bar
// ties the running window to the entry's name and icon.
constexpr char WINDOW_CLASS[] = VIDA_APP_ID;
constexpr char WINDOW_INSTANCE[] = "vida-do-lumo";

std::string hostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

// Every size as its width, its height, then its pixels top row first, each
// pixel one CARDINAL of alpha, red, green and blue from the high byte down.
// The icon is painted rather than read from a file, so the window has it
// wherever the program is started from.
std::vector<unsigned long> netWmIcon() {
    std::vector<unsigned long> cardinals;
    for (const int32_t side : ICON_SIDES) {
        cardinals.push_back(static_cast<unsigned long>(side));
        cardinals.push_back(static_cast<unsigned long>(side));
        const std::vector<unsigned char> rgba = paintIcon(side);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            cardinals.push_back(static_cast<unsigned long>(rgba[i + 3]) << 24 |
                                static_cast<unsigned long>(rgba[i]) << 16 |
                                static_cast<unsigned long>(rgba[i + 1]) << 8 | rgba[i + 2]);
        }
    }
    return cardinals;
}

// Xlib takes the items of a 32-bit property as longs, whatever a long's width.
void setCardinals(Display* display, Window window, const char* property,
                  const std::vector<unsigned long>& values) {
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(values.data()),
                    static_cast<int>(values.size()));
}

}  // namespace

void fitWindowToSystem() {
    // freeglut keeps its connection and window to itself, but its GL context is
    // current, drawing into the window. Without a GLX context the window is
    // not an X11 one, and there is nothing to tell.
    Display* const display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == None) {
        return;
    }

    XClassHint hint{const_cast<char*>(WINDOW_INSTANCE), const_cast<char*>(WINDOW_CLASS)};
    XSetClassHint(display, window, &hint);

    // A process id means something only on its own machine, so the machine is
    // named with it.
    std::string host = hostName();
    char* hosts[] = {host.data()};
    XTextProperty machine{};
    if (XStringListToTextProperty(hosts, 1, &machine) != 0) {
        XSetWMClientMachine(display, window, &machine);
        XFree(machine.value);
    }
    setCardinals(display, window, "_NET_WM_PID", {static_cast<unsigned long>(getpid())});
    setCardinals(display, window, "_NET_WM_ICON", netWmIcon());
    // Sent now, not at freeglut's next wait for events, so that the desktop
    // knows the window by the time it first draws.
    XFlush(display);
}
