// Plays the web page in headless Chromium to a game in progress with the
// menu and its submenu open, and saves the browser's viewport as a PPM file
// in the folder given as the only argument: the documentation's picture of
// the game on the web.
#include <filesystem>

#include "browser_session.h"
#include "scene_program.h"

namespace {

using namespace e2e;

void playScene(const std::filesystem::path& folder) {
    BrowserPage page;
    page.width = 760;
    page.height = 640;
    BrowserSession game(page);
    require(game.start());
    playToTheMenuOverAGame(game);
    require(game.openSubmenu(menu::VIDA_ROW));
    save(game.pageShot(), folder, "web-in-chromium");
}

}  // namespace

int main(int argc, char** argv) {
    return playScenesInto(argc, argv, playScene);
}
