/*
 * Builds the game's spoken sentences from board cells, player codes, modes and styles. A cell's
 * name comes from a table ordered top row first, so the board's upward row count is turned over
 * before the lookup. A code with no player name is read as a free cell. The main menu sentence
 * numbers the three modes as the digit keys choose them.
 */
#include "announcements.h"

#include "board.h"
#include "game_names.h"
#include "game_state.h"

namespace {

// Rows from the top, as a player reads the board; board rows count upwards.
const char* const CELL_NAMES[3][3] = {
    {"canto superior esquerdo", "em cima", "canto superior direito"},
    {"à esquerda", "centro", "à direita"},
    {"canto inferior esquerdo", "em baixo", "canto inferior direito"},
};

const char* const PLAY_AGAIN = "N para jogar outra vez.";

}  // namespace

std::string cellName(int col, int row) {
    // Board row 2 is the top row, so it reads CELL_NAMES[0]; col 0, row 0 gives "canto inferior
    // esquerdo". col and row must be 0..2, since nothing checks them.
    return CELL_NAMES[2 - row][col];
}

std::string cellContents(int code) {
    const char* name = playerName(code);
    // A code with no player name, such as an empty cell's, reads "livre".
    return name != nullptr ? name : "livre";
}

std::vector<std::string> mainMenuChoices() {
    return {std::string("1, ") + modeName(MODE_TWO_PLAYERS),
            std::string("2, ") + modeName(MODE_VS_COMPUTER),
            std::string("3, ") + modeName(MODE_COMPUTERS)};
}

std::string mainMenuSentence() {
    std::string sentence = "Vida do Lumo. Escolha: ";
    for (const std::string& choice : mainMenuChoices()) {
        // Each choice ends in "; " so that the fixed keys continue the same list.
        sentence += choice + "; ";
    }
    return sentence +
           "S, sair do jogo; N, novo jogo; M, menu principal. "
           "No jogo, as setas escolhem a casa e Enter joga.";
}

std::string newGameSentence(int mode, int firstMover) {
    const char* name = modeName(mode);
    // An unknown mode is named "Jogo".
    return std::string(name != nullptr ? name : "Jogo") + ". Novo jogo: começa o " +
           cellContents(firstMover) + ".";
}

std::string farewellSentence() {
    return "Aguarde, o Vida do Lumo está a encerrar. Até à próxima!";
}

std::string markSentence(int player, int col, int row) {
    return cellContents(player) + ": " + cellName(col, row) + ".";
}

std::string cursorSentence(int col, int row, int code) {
    return cellName(col, row) + ", " + cellContents(code) + ".";
}

std::string winSentence(int winner) {
    return cellContents(winner) + ": " + WINNER_WORDS + " " + PLAY_AGAIN;
}

std::string fullBoardSentence() {
    return std::string("Tabuleiro cheio, ninguém ganhou. ") + PLAY_AGAIN;
}

std::string styleSentence(int style) {
    const char* name = styleName(style);
    // An unknown style still yields a sentence rather than a null name.
    return name != nullptr ? std::string(name) + "." : "Estilo desconhecido.";
}

std::string takenCellSentence(int col, int row, int code) {
    return "Ocupada: " + cellName(col, row) + ", " + cellContents(code) + ".";
}

std::string gameOverSentence() {
    return std::string("O jogo acabou. ") + PLAY_AGAIN;
}

std::string computerTurnSentence() {
    return "Aguarde: é a vez do computador.";
}
