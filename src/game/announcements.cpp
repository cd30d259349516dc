#include "announcements.h"

#include "board.h"
#include "game_state.h"
#include "player_names.h"

namespace {

// Rows from the top, as a player reads the board; board rows count upwards.
const char* const CELL_NAMES[3][3] = {
    {"canto superior esquerdo", "em cima", "canto superior direito"},
    {"à esquerda", "centro", "à direita"},
    {"canto inferior esquerdo", "em baixo", "canto inferior direito"},
};

struct Name {
    int code;
    const char* text;
};

// The modes as the top panel names them.
constexpr Name MODE_NAMES[] = {
    {MODE_TWO_PLAYERS, "VIDA : Jogador X Jogador"},
    {MODE_VS_COMPUTER, "Jogador X Computador"},
    {MODE_COMPUTERS, "Computador X Computador"},
};

constexpr Name STYLE_NAMES[] = {
    {STYLE_PICTURES, "Imagens"},
    {STYLE_DRAWINGS, "Desenhos"},
};

template <std::size_t N>
std::string nameIn(const Name (&names)[N], int code, const char* otherwise) {
    for (const Name& name : names) {
        if (name.code == code) {
            return name.text;
        }
    }
    return otherwise;
}

const char* const PLAY_AGAIN = "N para jogar outra vez.";

}  // namespace

std::string cellName(int col, int row) {
    return CELL_NAMES[2 - row][col];
}

std::string cellContents(int code) {
    const char* name = playerName(code);
    return name != nullptr ? name : "livre";
}

std::string mainMenuSentence() {
    return "Vida do Lumo. Escolha: 1, Jogador X Jogador; 2, Jogador X Computador; "
           "3, Computador X Computador; S, sair do jogo; N, novo jogo; M, menu principal. "
           "No jogo, as setas escolhem a casa e Enter joga.";
}

std::string newGameSentence(int mode, int firstMover) {
    return nameIn(MODE_NAMES, mode, "Jogo") + ". Novo jogo: começa o " + cellContents(firstMover) +
           ".";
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
    return cellContents(winner) + ": GANHOU O VIDA!! " + PLAY_AGAIN;
}

std::string fullBoardSentence() {
    return std::string("Tabuleiro cheio, ninguém ganhou. ") + PLAY_AGAIN;
}

std::string styleSentence(int style) {
    return nameIn(STYLE_NAMES, style, "Estilo desconhecido") + ".";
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
