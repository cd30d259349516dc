#pragma once

// The game's names, each written once: the panels, the screens and the menus
// lay them out, and the sentences say them, as they stand here.

// The players, as the top panel names the one to move: "Jogador A",
// "Jogador B", "Jogador PC1", "Jogador PC2"; null for any other code.
const char* playerName(int code);

// Who plays whom: "Jogador X Jogador", "Jogador X Computador",
// "Computador X Computador"; null for no game.
const char* modeName(int mode);

// The board's styles, as the menu offers them: "Imagens", "Desenhos"; null
// for any other code.
const char* styleName(int style);

// What the banner cries over a finished line, and the sentence says.
inline constexpr const char WINNER_WORDS[] = "GANHOU O VIDA!!";
