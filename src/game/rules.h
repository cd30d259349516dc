#pragma once

// 1 if the three cell values are all currentPlayer's mark.
int lineHeldByCurrent(int x, int y, int z);

// Why a person may not place a mark just now, whether by mouse or by key.
enum class Refusal { None, GameOver, ComputerToMove, TurnNotPassed };
Refusal placementRefusal();

// Ends the game when currentPlayer has completed a line: sets gameWon,
// announces the winner into the frame being built and asks for a new game.
void checkWin();
