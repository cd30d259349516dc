#pragma once

// The display callback is the game's engine: every frame draws the whole
// scene from the game state and then moves the game one step on.
void onDisplay();

void frameTwoPlayers();
void frameVsComputer();
void frameComputers();
void drawGameScene();

// Lets the rules ask for frames and write the winner's banner.
void connectRulesToShell();
