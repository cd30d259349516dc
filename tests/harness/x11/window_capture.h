#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "raster.h"

namespace e2e {

// The window's pixels as they are on the screen now; nothing if it is gone.
std::optional<Raster> captureWindow(Display* display, Window window);

}  // namespace e2e
