// Plays the Windows program under Wine to a game in progress with the pop-up
// menu open over the window, and saves the window as a PPM file in the folder
// given as the only argument: the documentation's picture of the game on
// Windows, where freeglut draws its menus in Windows' manner.
#include <X11/keysym.h>

#include <filesystem>

#include "scene_program.h"
#include "screen_checks.h"
#include "window_session.h"
#include "wine_prefix.h"

namespace {

using namespace e2e;

void playScene(const std::filesystem::path& folder) {
    WinePrefix wine;
    WindowSession game(GamePictures::fromAssets(), wine.command({VIDA_WINDOWS_PROGRAM}));
    require(game.start());
    const Layout layout = game.layout();
    const GamePictures& pictures = game.pictures();
    require(game.waitFor(mainMenuScreen(layout, pictures.picture("E.bmp"))));
    game.tapKey(XK_1);
    require(game.waitFor(gameFrame(layout)));
    for (const auto& [column, row, board] :
         {std::tuple{1, 1, ".../.X./..."}, std::tuple{0, 2, "O../.X./..."},
          std::tuple{2, 2, "O.X/.X./..."}}) {
        game.clickCell(column, row);
        require(game.waitFor(boardShows(layout, Style::Pictures, pictures, board)));
    }
    require(game.openMenu());
    save(game.shotWithMenus(), folder, "windows-under-wine");
}

}  // namespace

int main(int argc, char** argv) {
    return playScenesInto(argc, argv, playScene);
}
