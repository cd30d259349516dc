/*
 * Copies a viewable window's pixels from the X server into a Raster. Each pixel's colour fields
 * are scaled to 0–255, and the rows are flipped so that y counts upwards.
 */
#include "window_capture.h"

#include <X11/Xutil.h>

namespace e2e {
namespace {

// Shifts mask and pixel right until the mask's lowest bit is set, then scales the field to 0–255.
// Example: mask 0xF800 becomes 0x1F; a field of 31 gives 255 and 16 gives 131.
int channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    while ((mask & 1) == 0) {
        mask >>= 1;
        pixel >>= 1;
    }
    return static_cast<int>((pixel & mask) * 255 / mask);
}

}  // namespace

std::optional<Raster> captureWindow(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
        return std::nullopt;
    }
    XImage* shot =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (shot == nullptr) {
        return std::nullopt;
    }
    Raster image(shot->width, shot->height);
    for (int row = 0; row < shot->height; ++row) {
        for (int x = 0; x < shot->width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, row);
            // Row 0 of the XImage is the top row; storing it at height-1-row makes the Raster's y
            // count upwards, as GL does.
            image.set(x, shot->height - 1 - row,
                      {channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                       channel(pixel, shot->blue_mask)});
        }
    }
    XDestroyImage(shot);
    return image;
}

}  // namespace e2e
