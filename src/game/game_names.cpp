/*
 * Looks up the game's names for player, mode and style codes, each kind in its own table. All
 * three lookups share one linear search that gives null when no entry's code matches.
 */
#include "game_names.h"

#include <cstddef>

#include "board.h"
#include "game_state.h"

namespace {

struct Name {
    int code;
    const char* text;
};

constexpr Name PLAYER_NAMES[] = {
    {MARK_A, "Jogador A"},
    {MARK_B, "Jogador B"},
    {MARK_PC1, "Jogador PC1"},
    {MARK_PC2, "Jogador PC2"},
};

constexpr Name MODE_NAMES[] = {
    {MODE_TWO_PLAYERS, "Jogador X Jogador"},
    {MODE_VS_COMPUTER, "Jogador X Computador"},
    {MODE_COMPUTERS, "Computador X Computador"},
};

constexpr Name STYLE_NAMES[] = {
    {STYLE_PICTURES, "Imagens"},
    {STYLE_DRAWINGS, "Desenhos"},
};

// N comes from the array's type, so the loop covers every entry of whichever table is passed; a
// code listed twice would give its first entry's text.
template <std::size_t N>
const char* nameIn(const Name (&names)[N], int code) {
    for (const Name& name : names) {
        if (name.code == code) {
            return name.text;
        }
    }
    return nullptr;
}

}  // namespace

const char* playerName(int code) {
    return nameIn(PLAYER_NAMES, code);
}

const char* modeName(int mode) {
    return nameIn(MODE_NAMES, mode);
}

const char* styleName(int style) {
    return nameIn(STYLE_NAMES, style);
}
