#pragma once

#include <string>

// When the game says what happens (its words are in announcements.h). What a
// frame draws is said once that frame is on the screen, so that a computer's
// move is heard when it is seen, after its pause; the answer to a key is said
// at once.

void sayNow(const std::string& sentence);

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

// The cursor's cell and what it holds, at once.
void sayCursor();

// Back to saying nothing has been said: the state at start-up.
void forgetWhatWasSaid();
