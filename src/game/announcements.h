#pragma once

#include <string>
#include <vector>

// The game's words for what happens, for whoever hears the game rather than
// sees it: short sentences in Portuguese, one for each event.

// "centro", "canto superior esquerdo", ...: the board cell [col][row].
std::string cellName(int col, int row);
// "Jogador A" and the others, as the top panel names them; "livre" for an
// empty cell.
std::string cellContents(int code);

std::string mainMenuSentence();
// The main menu's games, each with the key that chooses it: "1, Jogador X
// Jogador", in the keys' order.
std::vector<std::string> mainMenuChoices();
// A game of the mode begins, the given player to move first.
std::string newGameSentence(int mode, int firstMover);
std::string farewellSentence();

std::string markSentence(int player, int col, int row);
// The cursor's cell and what it holds.
std::string cursorSentence(int col, int row, int code);
std::string winSentence(int winner);
std::string fullBoardSentence();
std::string styleSentence(int style);

// Why Enter placed nothing.
std::string takenCellSentence(int col, int row, int code);
std::string gameOverSentence();
std::string computerTurnSentence();
