/*
 * Finds windows among the root's direct children: one by title, viewable freeglut menus, and the
 * largest viewable child as a drawing area. It also gives a window's place in root coordinates.
 * Each search uses XQueryTree's ordering, which lists children from bottom to top of the stack.
 */
#include "window_lookup.h"

#include <X11/Xutil.h>

#include "window_properties.h"

namespace e2e {
namespace {

// Returns an empty list when the query fails. The array Xlib hands back is copied and then freed.
std::vector<Window> children(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* listed = nullptr;
    unsigned count = 0;
    std::vector<Window> result;
    if (XQueryTree(display, window, &root, &parent, &listed, &count) != 0) {
        result.assign(listed, listed + count);
        XFree(listed);
    }
    return result;
}

std::vector<Window> topLevels(Display* display) {
    return children(display, DefaultRootWindow(display));
}

}  // namespace

std::optional<Window> findTopLevelByName(Display* display, const std::string& name) {
    for (Window window : topLevels(display)) {
        // A window without a title yields an empty optional, which never equals name.
        if (windowName(display, window) == name) {
            return window;
        }
    }
    return std::nullopt;
}

std::vector<Window> viewablePopups(Display* display) {
    std::vector<Window> popups;
    for (Window window : topLevels(display)) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) != 0 &&
            attributes.map_state == IsViewable && windowName(display, window) == "freeglut menu") {
            popups.push_back(window);
        }
    }
    return popups;
}

Window drawingArea(Display* display, Window topLevel) {
    Window area = topLevel;
    long largest = 0;
    for (Window child : children(display, topLevel)) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, child, &attributes) != 0 &&
            attributes.map_state == IsViewable &&
            long(attributes.width) * attributes.height > largest) {
            largest = long(attributes.width) * attributes.height;
            area = child;
        }
    }
    return area;
}

std::optional<ScreenRect> screenGeometry(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return std::nullopt;
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translating the window's origin (0,0) to the root gives its top-left corner on the screen.
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child)) {
        return std::nullopt;
    }
    return ScreenRect{x, y, attributes.width, attributes.height};
}

}  // namespace e2e
