#pragma once

#include <functional>

// The browser runs its input handlers while a frame sleeps through a pause,
// where the desktop keeps the input queued until the frame is over, and a
// frame entered again from inside itself would break it. Everything the page
// hands the game goes through here.

// Runs a frame, or, asked for from inside one, runs another after it.
void runFrame(void (*display)());

// Hands input on at once or, while a frame runs, once it is over, in the
// order it came.
void receiveInput(std::function<void()> input);
