/*
 * Keeps a second table of the game's strings, fonts and places, looked up by Player and GameMode
 * instead of by raw numbers and characters. The screen_texts functions hand out single lines or
 * whole tables. exactTexts gathers every line whose text is to be matched exactly and leaves out
 * the lines marked false. Places are in cell widths and heights, counted like the checks' places.
 */
#include "screen_texts.h"

namespace e2e {
namespace {

constexpr Font kTimes = Font::TimesRoman24;
constexpr Font kHelvetica = Font::Helvetica18;

const std::vector<ScreenLine> kMainMenu = {
    {kTimes, "Vida do Lumo", 1.4, 4.5},
    {kHelvetica, "  Escolha : ", 1.0, 4.0},
    {kHelvetica, "   1    - Jogador X Jogador", 1.0, 3.6},
    {kHelvetica, "   2    - Jogador X Computador ", 1.0, 3.2},
    {kHelvetica, "   3    - Computador X Computador ", 1.0, 2.8},
    {kHelvetica, "   S \t- sair do jogo ", 1.0, 2.2},
    {kHelvetica, "   N \t- novo jogo ", 1.0, 1.8},
    {kHelvetica, "   M \t- menu principal", 1.0, 1.4},
    {kHelvetica, "  Botao esquerdo do rato -  jogar ", 1.0, 1.0},
    {kHelvetica, "  Botao direito do rato  -  menu auxiliar ", 1.0, 0.6},
};

// The lines marked false still have a place and a font, but their wording is left out of
// exactTexts.
const std::vector<ScreenLine> kFarewell = {
    {kTimes, "     Projecto - Vida do Lumo", 1.1, 4.2},
    {kTimes, "course", 1.0, 3.8, false},
    {kTimes, "year and degree", 1.2, 3.4, false},
    {kTimes, "department", 0.8, 3.0, false},
    {kTimes, "place and date", 1.2, 2.4, false},
    {kTimes, "        Realizado por:           ", 1.3, 1.6},
    {kTimes, "first author", 0.8, 1.2, false},
    {kTimes, "second author", 0.9, 0.8, false},
    {kHelvetica, "Aguarde...esta a encerrar!", 2.0, 0.4},
};

const std::vector<ScreenLine> kHints = {
    {kHelvetica, " Clique no botao direito do rato :", 1.2, 0.4},
    {kHelvetica, " - menu auxiliar - ", 1.7, 0.2},
};

struct PlayerTexts {
    Player player;
    ScreenLine name;
    ScreenLine winner;
};

// The computers' longer names start further left.
const PlayerTexts kPlayers[] = {
    {Player::A, {kTimes, "Jogador A", 2.8, 4.25}, {kTimes, " O jogador   A ", 1.8, 3.5}},
    {Player::B, {kTimes, "Jogador B", 2.8, 4.25}, {kTimes, " O jogador  B ", 1.8, 3.5}},
    {Player::PC1, {kTimes, "Jogador PC1", 2.6, 4.25}, {kTimes, "O jogador PC1\t  ", 1.8, 3.5}},
    {Player::PC2, {kTimes, "Jogador PC2", 2.6, 4.25}, {kTimes, "O jogador PC2 ", 1.8, 3.5}},
};

struct ModeLine {
    GameMode mode;
    const char* text;
};

const ModeLine kModeLines[] = {
    {GameMode::PlayerVsPlayer, "VIDA : Jogador X Jogador  "},
    {GameMode::PlayerVsComputer, " Jogador X Computador "},
    {GameMode::ComputerVsComputer, " Computador X Computador "},
};

// Linear search over the four entries; a Player not in the table gets A's texts.
const PlayerTexts& textsOf(Player player) {
    for (const PlayerTexts& texts : kPlayers) {
        if (texts.player == player) {
            return texts;
        }
    }
    return kPlayers[0];
}

}  // namespace

namespace screen_texts {

// Returns references to the static tables, which stay valid for the whole run.
const std::vector<ScreenLine>& mainMenu() {
    return kMainMenu;
}

const std::vector<ScreenLine>& farewell() {
    return kFarewell;
}

ScreenLine title() {
    return {kTimes, " VIDA DO LUMO ", 1.0, 4.5};
}

ScreenLine playerName(Player player) {
    return textsOf(player).name;
}

ScreenLine modeLine(GameMode mode) {
    for (const ModeLine& line : kModeLines) {
        if (line.mode == mode) {
            return {kHelvetica, line.text, 1.3, 0.7};
        }
    }
    // A mode not in kModeLines gets an empty text at the mode line's place.
    return {kHelvetica, "", 1.3, 0.7};
}

const std::vector<ScreenLine>& hints() {
    return kHints;
}

ScreenLine winner(Player player) {
    return textsOf(player).winner;
}

ScreenLine won() {
    return {kTimes, "GANHOU O VIDA!!", 1.5, 2.5};
}

}  // namespace screen_texts

// Builds a fresh vector on each call, in this order: main menu, farewell, hints, title, won line,
// each player's name then winner line, and the three mode lines. Only three farewell lines are
// exact, so 28 texts remain.
std::vector<Text> exactTexts() {
    std::vector<ScreenLine> lines = kMainMenu;
    lines.insert(lines.end(), kFarewell.begin(), kFarewell.end());
    lines.insert(lines.end(), kHints.begin(), kHints.end());
    lines.push_back(screen_texts::title());
    lines.push_back(screen_texts::won());
    // Name and winner line go in pairs, one pair per player, in the order A, B, PC1, PC2.
    for (const PlayerTexts& texts : kPlayers) {
        lines.push_back(texts.name);
        lines.push_back(texts.winner);
    }
    for (const ModeLine& line : kModeLines) {
        lines.push_back(screen_texts::modeLine(line.mode));
    }
    std::vector<Text> texts;
    for (const ScreenLine& line : lines) {
        if (line.exact) {
            texts.push_back({line.font, line.text});
        }
    }
    return texts;
}

}  // namespace e2e
