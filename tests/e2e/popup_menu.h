#pragma once

#include <string>

#include "fake_input.h"
#include "x_connection.h"

namespace e2e {

// An entry of the game's right-button menu by its place, top to bottom, as a
// person finds it: a row of the menu, or a row of the "VIDA" submenu.
struct MenuChoice {
    const char* label;
    int row;
    int subRow = -1;
};

namespace menu {
inline constexpr int kRows = 4;
inline constexpr int kSubRows = 5;
inline constexpr MenuChoice kImagens{"Imagens", 0};
inline constexpr MenuChoice kDesenhos{"Desenhos", 1};
inline constexpr MenuChoice kNovoJogo{"Novo jogo", 2};
inline constexpr int kVidaRow = 3;
inline constexpr MenuChoice kMenuPrincipal{"MENU PRINCIPAL", kVidaRow, 0};
inline constexpr MenuChoice kJogadorXJogador{"VIDA: JOGADOR X JOGADOR", kVidaRow, 1};
inline constexpr MenuChoice kJogadorXComputador{"VIDA: JOGADOR X COMPUTADOR", kVidaRow, 2};
inline constexpr MenuChoice kComputadorXComputador{"VIDA: COMPUTADOR X COMPUTADOR", kVidaRow, 3};
inline constexpr MenuChoice kSair{"SAIR DO VIDA LUMO", kVidaRow, 4};
}  // namespace menu

// Drives the pop-up menu. A right click (press and release) opens it at the
// pointer and it stays open; resting on "VIDA" opens the submenu beside it; a
// click on an entry chooses it and closes the menus. Entries are rows of equal
// height, so a row is found from the menu window's geometry, and the highlight
// that the pointer brings to it confirms it before the click.
class PopupMenu {
public:
    PopupMenu(XConnection& x, FakeInput& input);

    // Opens the menu at the screen position and waits until it has drawn
    // itself, with the pointer on its first row; an empty string on success,
    // otherwise what went wrong.
    std::string open(int x, int y);
    std::string choose(const MenuChoice& choice);
    std::string waitUntilClosed();

private:
    std::string pointAtRow(unsigned long menuWindow, int row, int rows);

    XConnection& x_;
    FakeInput& input_;
    unsigned long menu_ = 0;
};

}  // namespace e2e
