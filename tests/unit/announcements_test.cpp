/*
 * Checks the announcement functions against the exact Portuguese text they must produce. Each
 * table row pairs a name with a call and its expected string, and a value-parameterized suite runs
 * one test per row, named through caseName. The main menu sentence is checked only for its parts,
 * not for their order or the words joining them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "announcements.h"
#include "board.h"
#include "case_name.h"
#include "game_state.h"

namespace {

// say is a function, not a string, so the call runs when its own test runs rather than when the
// table is built, and a failure falls on that row.
struct SentenceCase {
    const char* name;
    std::function<std::string()> say;
    const char* expected;
};

// cellName takes (column, row) with row 2 at the top of the screen: cellName(0, 2) is the top left
// and cellName(2, 0) the bottom right.
const SentenceCase SENTENCES[] = {
    // Each of the nine cells by its name, rows from the top of the screen.
    {"top left", [] { return cellName(0, 2); }, "canto superior esquerdo"},
    {"top", [] { return cellName(1, 2); }, "em cima"},
    {"top right", [] { return cellName(2, 2); }, "canto superior direito"},
    {"left", [] { return cellName(0, 1); }, "à esquerda"},
    {"centre", [] { return cellName(1, 1); }, "centro"},
    {"right", [] { return cellName(2, 1); }, "à direita"},
    {"bottom left", [] { return cellName(0, 0); }, "canto inferior esquerdo"},
    {"bottom", [] { return cellName(1, 0); }, "em baixo"},
    {"bottom right", [] { return cellName(2, 0); }, "canto inferior direito"},
    // Each player's mark, by the top panel's name.
    {"A's mark", [] { return markSentence(MARK_A, 1, 1); }, "Jogador A: centro."},
    {"B's mark", [] { return markSentence(MARK_B, 0, 2); }, "Jogador B: canto superior esquerdo."},
    {"PC1's mark", [] { return markSentence(MARK_PC1, 2, 0); },
     "Jogador PC1: canto inferior direito."},
    {"PC2's mark", [] { return markSentence(MARK_PC2, 1, 0); }, "Jogador PC2: em baixo."},
    // The cursor's cell and what it holds.
    {"cursor on a free cell", [] { return cursorSentence(0, 1, EMPTY_CELL); },
     "à esquerda, livre."},
    {"cursor on a mark", [] { return cursorSentence(2, 1, MARK_B); }, "à direita, Jogador B."},
    // The end of a game.
    {"a win", [] { return winSentence(MARK_PC2); },
     "Jogador PC2: GANHOU O VIDA!! N para jogar outra vez."},
    {"a full board", fullBoardSentence, "Tabuleiro cheio, ninguém ganhou. N para jogar outra vez."},
    // What refuses a move.
    {"a taken cell", [] { return takenCellSentence(1, 2, MARK_A); },
     "Ocupada: em cima, Jogador A."},
    {"the game is over", gameOverSentence, "O jogo acabou. N para jogar outra vez."},
    {"the computer's turn", computerTurnSentence, "Aguarde: é a vez do computador."},
    // Screens and styles.
    {"two players begin", [] { return newGameSentence(MODE_TWO_PLAYERS, MARK_A); },
     "Jogador X Jogador. Novo jogo: começa o Jogador A."},
    {"a person and the computer begin", [] { return newGameSentence(MODE_VS_COMPUTER, MARK_A); },
     "Jogador X Computador. Novo jogo: começa o Jogador A."},
    {"the computers begin", [] { return newGameSentence(MODE_COMPUTERS, MARK_PC1); },
     "Computador X Computador. Novo jogo: começa o Jogador PC1."},
    {"pictures", [] { return styleSentence(STYLE_PICTURES); }, "Imagens."},
    {"drawings", [] { return styleSentence(STYLE_DRAWINGS); }, "Desenhos."},
    {"farewell", farewellSentence, "Aguarde, o Vida do Lumo está a encerrar. Até à próxima!"},
};

// The class is empty because TestWithParam supplies GetParam and the table gives the cases.
class Announcements : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(Announcements, SayWhatHappensInPortuguese) {
    EXPECT_EQ(GetParam().say(), GetParam().expected);
}

// The fourth argument names each case, so "a taken cell" becomes ATakenCell. Names must be unique
// within the suite, so rows need distinct names.
INSTANTIATE_TEST_SUITE_P(Announcements, Announcements, ::testing::ValuesIn(SENTENCES),
                         [](const auto& info) { return caseName(info.param.name); });

// Each part is looked for with find, so the test passes whatever order the parts come in or
// whatever words join them.
TEST(MainMenuSentence, NamesTheTitleAndEveryChoiceWithItsKey) {
    const std::string sentence = mainMenuSentence();
    for (const char* part : {"Vida do Lumo", "1, Jogador X Jogador", "2, Jogador X Computador",
                             "3, Computador X Computador", "S, sair do jogo", "N, novo jogo",
                             "M, menu principal", "as setas escolhem a casa e Enter joga"}) {
        // The part is streamed so a failure names the one missing.
        EXPECT_NE(sentence.find(part), std::string::npos) << part;
    }
}

}  // namespace
