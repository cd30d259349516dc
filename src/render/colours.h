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

void setColour(const Colour& colour);
