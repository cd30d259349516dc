#pragma once

struct Colour {
    float r;
    float g;
    float b;
};

constexpr Colour BACKGROUND{0.0f, 0.0f, 0.5f};  // also grid bars, panel bars, screen cells
constexpr Colour PANEL_CELL{0.37f, 0.61f, 0.62f};
constexpr Colour PANEL_TEXT{1.0f, 0.8f, 0.0f};
constexpr Colour SCREEN_TEXT{1.0f, 1.0f, 1.0f};
constexpr Colour BANNER_TEXT{0.0f, 0.0f, 0.0f};
// Deep violet: dark against the light cells and pictures, a different hue
// from the red ones, and used by nothing else.
constexpr Colour CURSOR_FRAME{0.3f, 0.0f, 0.5f};

void setColour(const Colour& colour);
