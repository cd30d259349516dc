#pragma once

// The window's current height in pixels. Mouse rows count from the top while
// the drawing counts from the bottom; this is what turns one into the other.
extern int viewHeight;

void onReshape(int width, int height);
