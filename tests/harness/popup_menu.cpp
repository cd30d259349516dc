#include "popup_menu.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "polling.h"
#include "window_capture.h"
#include "window_lookup.h"

namespace e2e {
namespace {

struct RowSpan {
    int top;  // pixel rows from the top of the menu window
    int bottom;
};

RowSpan rowSpan(int menuHeight, int row, int rows) {
    return {menuHeight * row / rows, menuHeight * (row + 1) / rows};
}

// freeglut draws the entry under the pointer on a background of its own: white
// on X11, a dark blue on Windows, where the others are grey.
constexpr Rgb LIT_ROW[] = {{255, 255, 255}, {38, 38, 115}};

bool highlighted(Display* display, Window menu, int row, int rows) {
    const std::optional<Raster> shot = captureWindow(display, menu);
    if (!shot) {
        return false;
    }
    const RowSpan span = rowSpan(shot->height(), row, rows);
    for (const Rgb lit : LIT_ROW) {
        int count = 0;
        int total = 0;
        for (int fromTop = span.top + 4; fromTop < span.bottom - 4; ++fromTop) {
            for (int x = 3; x < shot->width() - 3; ++x) {
                count += isNear(shot->at(x, shot->height() - 1 - fromTop), lit, 10);
                ++total;
            }
        }
        if (total > 0 && count * 10 >= total * 4) {
            return true;
        }
    }
    return false;
}

std::optional<Window> newPopupBesides(Display* display, Window known) {
    for (Window w : viewablePopups(display)) {
        if (w != known) {
            return w;
        }
    }
    return std::nullopt;
}

}  // namespace

PopupMenu::PopupMenu(XConnection& x, FakeInput& input) : x_(x), input_(input) {}

std::string PopupMenu::open(int x, int y) {
    input_.moveTo(x, y);
    input_.click(3);
    std::optional<Window> shown;
    pollUntil([&] { return (shown = newPopupBesides(x_.display(), 0)).has_value(); });
    if (!shown) {
        return "no pop-up menu appeared after a right click at screen (" + std::to_string(x) + "," +
               std::to_string(y) + ")";
    }
    menu_ = *shown;
    // The menu stays black until the pointer moves over it.
    std::string error = pointAtRow(menu_, 0, menu::ROWS);
    area_ = screenGeometry(x_.display(), menu_);
    return error;
}

std::string PopupMenu::pointAtRow(unsigned long menuWindow, int row, int rows) {
    // The geometry is read afresh each time: a menu may be mapped before it is
    // moved into place. A menu redraws only when the row under the pointer
    // changes, and one that took the first motion before it was on the screen
    // stays black; so now and then the pointer visits a neighbouring row and
    // comes back.
    const int neighbour = row + 1 < rows ? row + 1 : row - 1;
    int attempt = 0;
    const bool lit = pollUntil([&] {
        const std::optional<ScreenRect> where = screenGeometry(x_.display(), menuWindow);
        if (!where) {
            return false;
        }
        const bool detour = ++attempt % 10 == 0;
        const RowSpan span = rowSpan(where->height, detour ? neighbour : row, rows);
        input_.moveTo(where->x + where->width / 2, where->y + (span.top + span.bottom) / 2);
        return !detour && highlighted(x_.display(), menuWindow, row, rows);
    });
    if (!lit) {
        return "menu row " + std::to_string(row) + " of " + std::to_string(rows) +
               " did not light up under the pointer";
    }
    return {};
}

std::string PopupMenu::choose(const MenuChoice& choice) {
    const std::string label = std::string("menu entry \"") + choice.label + "\": ";
    if (std::string error = pointAtRow(menu_, choice.row, menu::ROWS); !error.empty()) {
        return label + error;
    }
    if (choice.subRow >= 0) {
        std::optional<Window> submenu;
        pollUntil([&] { return (submenu = newPopupBesides(x_.display(), menu_)).has_value(); });
        if (!submenu) {
            return label + "the submenu did not open";
        }
        if (std::string error = pointAtRow(*submenu, choice.subRow, menu::SUB_ROWS);
            !error.empty()) {
            return label + error;
        }
    }
    input_.click(1);
    return waitUntilClosed();
}

std::string PopupMenu::waitUntilClosed() {
    if (!pollUntil([&] { return viewablePopups(x_.display()).empty(); })) {
        return "the pop-up menu stayed open";
    }
    return {};
}

}  // namespace e2e
