#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

// What a window tells the desktop about itself, read back as a dock reads it;
// nothing when the window does not have the property.

struct WindowClass {
    std::string instance;
    std::string name;
};
std::optional<WindowClass> windowClass(Display* display, Window window);

// The title (WM_NAME) and the machine it runs on (WM_CLIENT_MACHINE).
std::optional<std::string> windowName(Display* display, Window window);
std::optional<std::string> clientMachine(Display* display, Window window);

// A property of CARDINALs, such as _NET_WM_PID. Xlib hands 32-bit items over as
// longs, so only the low 32 bits of each are the item.
std::optional<std::vector<unsigned long>> cardinals(Display* display, Window window,
                                                    const char* property);

}  // namespace e2e
