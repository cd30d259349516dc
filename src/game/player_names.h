#pragma once

// The players' names, as the top panel shows them and the game says them:
// "Jogador A", "Jogador B", "Jogador PC1", "Jogador PC2"; null for any other
// code.
const char* playerName(int code);
