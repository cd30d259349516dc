/*
 * Holds the game's on-screen strings with their fonts and places, measured in cell widths and
 * heights, and turns them into checks of the window's screen. Each screen function scales a line's
 * place by the layout's cell size, asks the InkBook for the ink of that font and text, and gathers
 * the per-line checks into one named allOf. gameTexts lists every font-and-text pair from the same
 * tables and constants, so the strings it lists are the ones the checks look for.
 */
#include "game_texts.h"

#include <map>

namespace e2e {
namespace {

// Times is the font of the titles, player names and banner lines; Helvetica is the font of the
// menu lines, mode lines and hints.
constexpr Font kTimes = Font::TimesRoman24;
constexpr Font kHelvetica = Font::Helvetica18;

struct Line {
    Font font;
    const char* text;
    double x;  // in cell widths
    double y;  // in cell heights
};

const std::vector<Line> kMainMenu = {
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

const std::vector<Line> kExit = {
    {kTimes, "     Projecto - Vida do Lumo", 1.1, 4.2},
    {kTimes, "        Realizado por:           ", 1.3, 1.6},
    {kHelvetica, "Aguarde...esta a encerrar!", 2.0, 0.4},
};

// Keyed by the game number that bottomPanelTexts takes; at() on any other number throws
// std::out_of_range.
const std::map<int, const char*> kModeLines = {
    {10, "VIDA : Jogador X Jogador  "},
    {20, " Jogador X Computador "},
    {30, " Computador X Computador "},
};

// Keyed by the winner character that bannerTexts takes; iterating the map visits '1' and '2'
// before 'A' and 'B', and gameTexts lists them in that order.
const std::map<char, const char*> kWinners = {
    {'A', " O jogador   A "},
    {'B', " O jogador  B "},
    {'1', "O jogador PC1\t  "},
    {'2', "O jogador PC2 "},
};

constexpr const char* kTitle = " VIDA DO LUMO ";
constexpr const char* kWon = "GANHOU O VIDA!!";
constexpr const char* kHint = " Clique no botao direito do rato :";
constexpr const char* kHintMenu = " - menu auxiliar - ";

// Text positions are products of the cell size computed in double precision.
int scaled(double factor, int cell) {
    // The product is truncated, not rounded: with cells 97 pixels high, 0.7 gives 67.9 and so 67.
    return static_cast<int>(factor * cell);
}

// Places one table line in pixels: with 100-pixel cells, "Vida do Lumo" at 1.4, 4.5 lands at 140,
// 450.
Check lineAt(const Layout& layout, InkBook& ink, const Line& line, Rgb colour) {
    return textAt(line.text, ink(line.font, line.text), scaled(line.x, layout.cellWidth()),
                  scaled(line.y, layout.cellHeight()), colour);
}

}  // namespace

const std::vector<Text>& gameTexts() {
    // Built once, by a lambda run in the static's initialiser on the first call, and returned by
    // reference afterwards: 28 entries, made of ten main-menu lines, three farewell lines, three
    // mode lines, four winner lines, four player names, then the title, the won line and the two
    // hints.
    static const std::vector<Text> texts = [] {
        std::vector<Text> all;
        for (const auto* lines : {&kMainMenu, &kExit}) {
            for (const Line& line : *lines) {
                all.push_back({line.font, line.text});
            }
        }
        for (const auto& [game, text] : kModeLines) {
            all.push_back({kHelvetica, text});
        }
        for (const auto& [winner, text] : kWinners) {
            all.push_back({kTimes, text});
        }
        // The top panel's names come from no table here, so they are listed by hand and must match
        // the strings that topPanelTexts is given.
        for (const char* name : {"Jogador A", "Jogador B", "Jogador PC1", "Jogador PC2"}) {
            all.push_back({kTimes, name});
        }
        all.insert(
            all.end(),
            {{kTimes, kTitle}, {kTimes, kWon}, {kHelvetica, kHint}, {kHelvetica, kHintMenu}});
        return all;
    }();
    return texts;
}

Check mainMenuTexts(const Layout& layout, InkBook& ink) {
    std::vector<Check> parts;
    for (const Line& line : kMainMenu) {
        parts.push_back(lineAt(layout, ink, line, colours::kWhite));
    }
    return allOf("main menu texts", std::move(parts));
}

Check topPanelTexts(const Layout& layout, InkBook& ink, const std::string& player) {
    const int w = layout.cellWidth();
    const int h = layout.cellHeight();
    // A name containing "PC" starts at 2.6 cell widths rather than 2.8: with 100-pixel cells the
    // name goes at 260 or 280 and 425 high, under the title at 100, 450.
    const bool computer = player.find("PC") != std::string::npos;
    return allOf("top panel texts",
                 {textAt(kTitle, ink(kTimes, kTitle), w, 4 * h + h / 2, colours::kPanelText),
                  textAt(player, ink(kTimes, player), scaled(computer ? 2.6 : 2.8, w),
                         4 * h + h / 4, colours::kPanelText)});
}

Check bottomPanelTexts(const Layout& layout, InkBook& ink, int game) {
    // The two hints sit under the mode line at fixed fractions of the cell size, all in the
    // panel's text colour.
    return allOf(
        "bottom panel texts",
        {lineAt(layout, ink, {kHelvetica, kModeLines.at(game), 1.3, 0.7}, colours::kPanelText),
         lineAt(layout, ink, {kHelvetica, kHint, 1.2, 0.4}, colours::kPanelText),
         lineAt(layout, ink, {kHelvetica, kHintMenu, 1.7, 0.2}, colours::kPanelText)});
}

Check bannerTexts(const Layout& layout, InkBook& ink, char winner) {
    const int w = layout.cellWidth();
    const int h = layout.cellHeight();
    // at() throws std::out_of_range for a winner other than 'A', 'B', '1' or '2'.
    const char* name = kWinners.at(winner);
    // These checks use textOver rather than textAt; with 100-pixel cells the name goes at 180, 350
    // and the won line at 150, 250.
    return allOf(
        "winner banner",
        {textOver(name, ink(kTimes, name), scaled(1.8, w), scaled(3.5, h), colours::kBlack),
         textOver(kWon, ink(kTimes, kWon), scaled(1.5, w), scaled(2.5, h), colours::kBlack)});
}

// Only the three lines of kExit are checked, each in white at its scaled place.
Check exitTexts(const Layout& layout, InkBook& ink) {
    std::vector<Check> parts;
    for (const Line& line : kExit) {
        parts.push_back(lineAt(layout, ink, line, colours::kWhite));
    }
    return allOf("farewell texts", std::move(parts));
}

}  // namespace e2e
