#pragma once

// The names the panels show, which the game's sentences say too.

// The player to move, as the top panel names them: "Jogador A", "Jogador B",
// "Jogador PC1", "Jogador PC2"; null for any other code.
const char* playerName(int code);

// The game's mode, as the bottom panel writes it, spaces and all:
// "VIDA : Jogador X Jogador  " and the others; null for no game.
const char* modeLine(int mode);
