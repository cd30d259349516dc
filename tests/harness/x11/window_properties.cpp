/*
 * Reads window properties through Xlib and returns them as standard types, copying the data out of
 * Xlib's buffers and freeing them. A failed read or an absent property gives an empty optional.
 */
#include "window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <limits>

namespace e2e {

namespace {

// Xlib reads each text property by a getter of its own, all of this shape.
std::optional<std::string> textProperty(Display* display, Window window,
                                        Status (*get)(Display*, Window, XTextProperty*)) {
    XTextProperty property{};
    // A zero status or a null value both mean the property is not there.
    if (get(display, window, &property) == 0 || property.value == nullptr) {
        return std::nullopt;
    }
    // Built from an explicit length of nitems bytes, so the text needs no terminator.
    std::string text(reinterpret_cast<const char*>(property.value), property.nitems);
    XFree(property.value);
    return text;
}

}  // namespace

std::optional<WindowClass> windowClass(Display* display, Window window) {
    XClassHint hint{};
    // On success Xlib allocates both strings; they are copied into found and then freed.
    if (XGetClassHint(display, window, &hint) == 0) {
        return std::nullopt;
    }
    WindowClass found{hint.res_name, hint.res_class};
    XFree(hint.res_name);
    XFree(hint.res_class);
    return found;
}

std::optional<std::string> windowName(Display* display, Window window) {
    return textProperty(display, window, XGetWMName);
}

std::optional<std::string> clientMachine(Display* display, Window window) {
    return textProperty(display, window, XGetWMClientMachine);
}

std::optional<std::vector<unsigned long>> cardinals(Display* display, Window window,
                                                    const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units: this asks for the whole property.
    const int read = XGetWindowProperty(display, window, XInternAtom(display, property, False), 0,
                                        std::numeric_limits<int32_t>::max(), False, XA_CARDINAL,
                                        &type, &format, &count, &left, &data);
    std::optional<std::vector<unsigned long>> items;
    // Any other type or format, including type None for an absent property, gives nothing.
    if (read == Success && type == XA_CARDINAL && format == 32) {
        // Xlib returns format-32 data as an array of long, one item per element.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        items.emplace(longs, longs + count);
    }
    // Freed whenever Xlib returned a buffer, even when the type did not match.
    if (data != nullptr) {
        XFree(data);
    }
    return items;
}

}  // namespace e2e
