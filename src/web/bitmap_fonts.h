#pragma once

// A GLUT bitmap font as freeglut draws it. Character c starts at
// characters[offsets[c]]: its width in pixels, which is also how far it moves
// the raster position, then, for the characters from firstDrawn to
// lastDrawn, `height` rows of (width + 7) / 8 bytes, the bottom row first and
// the leftmost pixel in each byte's high bit. The others have their width
// alone, and draw nothing.
struct BitmapFont {
    int height;
    float xorig;  // the glyph's origin, from its bottom-left corner
    float yorig;
    int firstDrawn;
    int lastDrawn;
    const unsigned char* characters;
    const unsigned short* offsets;
};

// The two fonts the game writes with; made at build time from the installed
// freeglut (tools/bitmap_fonts_main.cpp).
extern const BitmapFont TIMES_ROMAN_24;
extern const BitmapFont HELVETICA_18;
