#include <windows.h>

#include "window_system.h"

namespace {

WNDPROC freeglutProcedure = nullptr;
bool captureChanging = false;

// freeglut on Windows repaints its window whenever the mouse capture changes,
// which every click does, and a repaint is a frame: a click after a win would
// start the next game, and clicks would hurry the computers along. The paint
// it asks for in that moment is taken as done, so a click brings a frame only
// when the game asks for one, as on X11.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CAPTURECHANGED) {
        captureChanging = true;
        const LRESULT result = CallWindowProc(freeglutProcedure, window, message, wParam, lParam);
        captureChanging = false;
        return result;
    }
    if (message == WM_PAINT && captureChanging) {
        ValidateRect(window, nullptr);
        return 0;
    }
    return CallWindowProc(freeglutProcedure, window, message, wParam, lParam);
}

}  // namespace

void fitWindowToSystem() {
    // freeglut keeps the window's handle to itself; its GL context is current
    // on the window's device context.
    const HWND window = WindowFromDC(wglGetCurrentDC());
    freeglutProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProcedure)));
}
