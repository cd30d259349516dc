#pragma once

// The keyboard's cursor: a frame just inside its board cell, clear of the
// grid's bars, in a colour nothing else on the board uses. Nothing while the
// cursor is hidden.
void drawCursorFrame();
