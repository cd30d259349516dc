/*
 * Maps a player's cell code to the name the top panel shows by searching a four-entry table; a
 * code with no entry gives null.
 */
#include "player_names.h"

#include "board.h"

namespace {

struct PlayerName {
    int code;
    const char* text;
};

constexpr PlayerName PLAYER_NAMES[] = {
    {MARK_A, "Jogador A"},
    {MARK_B, "Jogador B"},
    {MARK_PC1, "Jogador PC1"},
    {MARK_PC2, "Jogador PC2"},
};

}  // namespace

const char* playerName(int code) {
    for (const PlayerName& name : PLAYER_NAMES) {
        if (name.code == code) {
            return name.text;
        }
    }
    return nullptr;
}
