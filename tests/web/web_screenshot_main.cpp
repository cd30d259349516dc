// Plays the web page in headless Chromium to a game in progress with the
// menu and its submenu open, and saves the browser's viewport as a PPM file
// in the folder given as the only argument: the documentation's picture of
// the game on the web.
#include <X11/keysym.h>

#include <filesystem>

#include "browser_session.h"
#include "scene_program.h"
#include "screen_checks.h"

namespace {

using namespace e2e;

void playScene(const std::filesystem::path& folder) {
    BrowserPage page;
    page.width = 760;
    page.height = 640;
    BrowserSession game(page);
    require(game.start());
    const Layout layout = game.layout();
    const GamePictures& pictures = game.pictures();
    require(game.waitFor(mainMenuScreen(layout, pictures.picture("E.bmp"))));
    game.tapKey(XK_1);
    require(game.waitFor(gameFrame(layout)));
    for (const auto& [column, row, board] :
         {std::tuple{1, 1, ".../.X./..."}, std::tuple{0, 0, ".../.X./O.."},
          std::tuple{2, 2, "..X/.X./O.."}}) {
        game.clickCell(column, row);
        require(game.waitFor(boardShows(layout, Style::Pictures, pictures, board)));
    }
    require(game.openMenu());
    require(game.openSubmenu(menu::VIDA_ROW));
    save(game.pageShot(), folder, "web-in-chromium");
}

}  // namespace

int main(int argc, char** argv) {
    return playScenesInto(argc, argv, playScene);
}
