#pragma once

// The game's only timing: a blocking pause of the calling thread. The window
// is neither redrawn nor does it take input while it lasts.
void pauseMs(unsigned milliseconds);

// Tests put a recorder here so that they see the pauses asked for without
// waiting through them; nullptr restores the real pause.
using PauseHandler = void (*)(unsigned milliseconds);
void setPauseHandler(PauseHandler handler);
