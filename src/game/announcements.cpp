#include "announcements.h"

#include "board.h"
#include "game_state.h"
#include "panel_names.h"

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

constexpr Name STYLE_NAMES[] = {
    {STYLE_PICTURES, "Imagens"},
    {STYLE_DRAWINGS, "Desenhos"},
};

// A panel's text without the spaces that place it on the panel.
std::string withoutSpacesAround(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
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

std::vector<std::string> mainMenuChoices() {
    return {"1, Jogador X Jogador", "2, Jogador X Computador", "3, Computador X Computador"};
}

std::string mainMenuSentence() {
    std::string sentence = "Vida do Lumo. Escolha: ";
    for (const std::string& choice : mainMenuChoices()) {
        sentence += choice + "; ";
    }
    return sentence +
           "S, sair do jogo; N, novo jogo; M, menu principal. "
           "No jogo, as setas escolhem a casa e Enter joga.";
}

std::string newGameSentence(int mode, int firstMover) {
    const char* line = modeLine(mode);
    return (line != nullptr ? withoutSpacesAround(line) : "Jogo") + ". Novo jogo: começa o " +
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
    return cellContents(winner) + ": GANHOU O VIDA!! " + PLAY_AGAIN;
}

std::string fullBoardSentence() {
    return std::string("Tabuleiro cheio, ninguém ganhou. ") + PLAY_AGAIN;
}

std::string styleSentence(int style) {
    for (const Name& name : STYLE_NAMES) {
        if (name.code == style) {
            return std::string(name.text) + ".";
        }
    }
    return "Estilo desconhecido.";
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
