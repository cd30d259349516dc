#pragma once

// Fixed texture names, bound directly: the pictures are made once at start-up.
constexpr unsigned TEXTURE_EMPTY = 1;  // "E.bmp": empty cells and the main-menu picture
constexpr unsigned TEXTURE_X = 2;      // "X.bmp"
constexpr unsigned TEXTURE_O = 3;      // "O.bmp"
