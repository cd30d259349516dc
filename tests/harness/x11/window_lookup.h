#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct ScreenRect {
    int x = 0;  // from the left of the screen
    int y = 0;  // from the top of the screen
    int width = 0;
    int height = 0;
};

// Without a window manager every window of interest is a direct child of the root.
std::optional<Window> findTopLevelByName(Display* display, const std::string& name);

// The game's pop-up menus, which freeglut names "freeglut menu" (by name, for
// Wine keeps small windows of its own on the screen too, and does not make the
// menus override-redirect windows as X11 freeglut does). Only the ones on
// screen are listed, bottom first, as the server stacks them.
std::vector<Window> viewablePopups(Display* display);

// Where a top-level window draws: Wine, managing its windows itself, draws a
// window's frame in the top-level X window and gives the drawing area a child
// window of its own; freeglut on X11 draws in the top-level window itself. So
// it is the largest child on the screen, if the window has one, or the window.
Window drawingArea(Display* display, Window topLevel);

// Position on the screen and size, if the window still exists.
std::optional<ScreenRect> screenGeometry(Display* display, Window window);

}  // namespace e2e
