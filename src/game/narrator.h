#pragma once

#include "rules.h"

// When the game says what happens, and the only file that decides it (its
// words are in announcements.h). What a frame draws is said once that frame
// is on the screen, so that a computer's move is heard when it is seen, after
// its pause; the answer to a key or a menu choice is said at once.

// The main menu or the farewell, when the frame about to be drawn is the
// first of it. A game screen is said with its new game instead.
void sayScreen();

// Said when the frame is shown: the game's mode and who starts. Forgets the
// marks of the game before.
void sayNewGame(int firstMover);

// Said when the frame is shown: each mark the board holds that was not yet
// said, then the end of the game if it has come.
void sayWhatTheBoardShows();

// The frame is on the screen: what waited for it goes out, and the board's
// cells with it.
void sayShown();

// The cursor's cell and what it holds, at once; the next sentence cuts it
// short.
void sayCursor();

// Why Enter placed nothing, at once. A turn not yet passed is not said: the
// mark before is about to be.
void sayRefusal(Refusal why);
void sayCellTaken(int col, int row);

// The style just chosen, at once.
void sayStyle();

// Back to saying nothing has been said: the state at start-up.
void forgetWhatWasSaid();
