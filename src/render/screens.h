#pragma once

// The two screens that fill the whole window instead of the game.
void drawMainMenu();

// Shows the credits for ten seconds, then ends the game with status 0.
[[noreturn]] void drawExitScreen();
