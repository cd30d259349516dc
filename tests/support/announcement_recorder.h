#pragma once

#include <string>
#include <vector>

// The tests' stand-in for where the game's sentences go: it keeps them.
const std::vector<std::string>& sentencesSent();
// The board's cells last sent, and the cursor's index among them.
const std::vector<std::string>& boardCellsSent();
int cursorCellSent();
// The main menu's games last sent.
const std::vector<std::string>& mainMenuChoicesSent();
// How many times the board's cells were sent.
int boardSendCount();
void clearSentences();
