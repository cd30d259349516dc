#pragma once

#include <optional>
#include <string>

#include "fake_input.h"
#include "window_lookup.h"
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
inline constexpr int ROWS = 4;
inline constexpr int SUB_ROWS = 5;
inline constexpr MenuChoice IMAGENS{"Imagens", 0};
inline constexpr MenuChoice DESENHOS{"Desenhos", 1};
inline constexpr MenuChoice NOVO_JOGO{"Novo jogo", 2};
inline constexpr int VIDA_ROW = 3;
inline constexpr MenuChoice MENU_PRINCIPAL{"MENU PRINCIPAL", VIDA_ROW, 0};
inline constexpr MenuChoice JOGADOR_X_JOGADOR{"VIDA: JOGADOR X JOGADOR", VIDA_ROW, 1};
inline constexpr MenuChoice JOGADOR_X_COMPUTADOR{"VIDA: JOGADOR X COMPUTADOR", VIDA_ROW, 2};
inline constexpr MenuChoice COMPUTADOR_X_COMPUTADOR{"VIDA: COMPUTADOR X COMPUTADOR", VIDA_ROW, 3};
inline constexpr MenuChoice SAIR{"SAIR DO VIDA LUMO", VIDA_ROW, 4};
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
    // Where the menu lay on the screen when it was last opened.
    std::optional<ScreenRect> area() const { return area_; }

private:
    std::string pointAtRow(unsigned long menuWindow, int row, int rows);

    XConnection& x_;
    FakeInput& input_;
    unsigned long menu_ = 0;
    std::optional<ScreenRect> area_;
};

}  // namespace e2e
