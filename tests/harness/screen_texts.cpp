/*
 * Keeps every text the game draws as constant tables of font, string and baseline position in cell
 * units. screen_texts hands out the lines of single screens, and allTexts() flattens all of them
 * into font-and-string pairs. Per-player and per-mode texts are found by a linear search over
 * small arrays.
 */
#include "screen_texts.h"

namespace e2e {
namespace {

constexpr Font TIMES = Font::TimesRoman24;
constexpr Font HELVETICA = Font::Helvetica18;

// Positions are in cell units of the Layout: x from the left and y up from the bottom, so the
// menu's lines run downward from 4.5 to 0.6.
const std::vector<ScreenLine> MAIN_MENU = {
    {TIMES, "Vida do Lumo", 1.4, 4.5},
    {HELVETICA, "  Escolha : ", 1.0, 4.0},
    {HELVETICA, "   1    - Jogador X Jogador", 1.0, 3.6},
    {HELVETICA, "   2    - Jogador X Computador ", 1.0, 3.2},
    {HELVETICA, "   3    - Computador X Computador ", 1.0, 2.8},
    {HELVETICA, "   S \t- sair do jogo ", 1.0, 2.2},
    {HELVETICA, "   N \t- novo jogo ", 1.0, 1.8},
    {HELVETICA, "   M \t- menu principal", 1.0, 1.4},
    {HELVETICA, "  Botao esquerdo do rato -  jogar ", 1.0, 1.0},
    {HELVETICA, "  Botao direito do rato  -  menu auxiliar ", 1.0, 0.6},
};

// The credits' words are the makers' choice: the course, the year and degree,
// the department, the place and date, and the two authors.
const std::vector<ScreenLine> FAREWELL = {
    {TIMES, "     Projecto - Vida do Lumo", 1.1, 4.2},
    {TIMES, "    Computacao Grafica", 1.0, 3.8},
    {TIMES, "        2.o Ano, Licenciatura ", 1.2, 3.4},
    {TIMES, " Dep. de Jogos, Oficina do Lumo", 0.8, 3.0},
    {TIMES, " Lisboa, Dezembro de 2026", 1.2, 2.4},
    {TIMES, "        Realizado por:           ", 1.3, 1.6},
    {TIMES, "   A equipa do Vida do Lumo", 0.8, 1.2},
    {TIMES, "   com todos os que jogaram", 0.9, 0.8},
    {HELVETICA, "Aguarde...esta a encerrar!", 2.0, 0.4},
};

const std::vector<ScreenLine> HINTS = {
    {HELVETICA, " Clique no botao direito do rato :", 1.2, 0.4},
    {HELVETICA, " - menu auxiliar - ", 1.7, 0.2},
};

// Pairs each player with the name shown in the top panel and the line shown in the winner banner,
// both in the larger font.
struct PlayerTexts {
    Player player;
    ScreenLine name;
    ScreenLine winner;
};

// The computers' longer names start further left.
const PlayerTexts PLAYERS[] = {
    {Player::A, {TIMES, "Jogador A", 2.8, 4.25}, {TIMES, " O jogador   A ", 1.8, 3.5}},
    {Player::B, {TIMES, "Jogador B", 2.8, 4.25}, {TIMES, " O jogador  B ", 1.8, 3.5}},
    {Player::PC1, {TIMES, "Jogador PC1", 2.6, 4.25}, {TIMES, "O jogador PC1\t  ", 1.8, 3.5}},
    {Player::PC2, {TIMES, "Jogador PC2", 2.6, 4.25}, {TIMES, "O jogador PC2 ", 1.8, 3.5}},
};

struct ModeLine {
    GameMode mode;
    const char* text;
};

// Only the text differs between modes; modeLine() gives every mode the same position.
const ModeLine MODE_LINES[] = {
    {GameMode::PlayerVsPlayer, "VIDA : Jogador X Jogador  "},
    {GameMode::PlayerVsComputer, " Jogador X Computador "},
    {GameMode::ComputerVsComputer, " Computador X Computador "},
};

const PlayerTexts& textsOf(Player player) {
    for (const PlayerTexts& texts : PLAYERS) {
        if (texts.player == player) {
            return texts;
        }
    }
    // A player missing from the table gets player A's texts rather than an error.
    return PLAYERS[0];
}

}  // namespace

namespace screen_texts {

const std::vector<ScreenLine>& mainMenu() {
    return MAIN_MENU;
}

const std::vector<ScreenLine>& farewell() {
    return FAREWELL;
}

ScreenLine title() {
    return {TIMES, " VIDA DO LUMO ", 1.0, 4.5};
}

ScreenLine playerName(Player player) {
    return textsOf(player).name;
}

ScreenLine modeLine(GameMode mode) {
    for (const ModeLine& line : MODE_LINES) {
        if (line.mode == mode) {
            return {HELVETICA, line.text, 1.3, 0.7};
        }
    }
    // An unlisted mode gives an empty line at the same place.
    return {HELVETICA, "", 1.3, 0.7};
}

const std::vector<ScreenLine>& hints() {
    return HINTS;
}

ScreenLine winner(Player player) {
    return textsOf(player).winner;
}

ScreenLine won() {
    return {TIMES, "GANHOU O VIDA!!", 1.5, 2.5};
}

}  // namespace screen_texts

std::vector<Text> allTexts() {
    // The order is main menu, farewell, hints, title, the shout, each player's name followed by
    // their winner line, then the mode lines. No duplicate is removed, and positions are dropped.
    std::vector<ScreenLine> lines = MAIN_MENU;
    lines.insert(lines.end(), FAREWELL.begin(), FAREWELL.end());
    lines.insert(lines.end(), HINTS.begin(), HINTS.end());
    lines.push_back(screen_texts::title());
    lines.push_back(screen_texts::won());
    for (const PlayerTexts& texts : PLAYERS) {
        lines.push_back(texts.name);
        lines.push_back(texts.winner);
    }
    for (const ModeLine& line : MODE_LINES) {
        lines.push_back(screen_texts::modeLine(line.mode));
    }
    std::vector<Text> texts;
    for (const ScreenLine& line : lines) {
        // Only font and string are kept, which is what Text holds here.
        texts.push_back({line.font, line.text});
    }
    return texts;
}

}  // namespace e2e
