#pragma once

// The browser runs its input handlers while a frame sleeps through a pause,
// where the desktop keeps the input queued until the frame is over, and a
// frame entered again from inside itself would break it. Everything the page
// hands the game goes through here.

// Runs a frame, or, asked for from inside one, runs another after it.
void runFrame(void (*display)());

// One piece of input: the call that hands it to the game, and its values.
struct Input {
    void (*handle)(int, int, int, int);
    int a;
    int b;
    int c;
    int d;
};

// Hands input on at once or, while a frame runs, once it is over, in the
// order it came.
void receiveInput(const Input& input);
