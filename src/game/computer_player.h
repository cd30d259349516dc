#pragma once

// a and b are the mode's pair; currentPlayer, one of them, is the one to move.

// Takes the empty third cell of a line where the opponent holds the other two.
// Returns 1 if it placed a mark.
int computerBlockMove(int a, int b);

// One computer move: a block if there is one, else a random empty cell. Then
// pauses and asks for the frame that shows it.
void computerMove(int a, int b);
