// Plays the Windows program under Wine to a game in progress with the pop-up
// menu open over the window, and saves the window as a PPM file in the folder
// given as the only argument: the documentation's picture of the game on
// Windows, where freeglut draws its menus in Windows' manner.
#include <filesystem>

#include "scene_program.h"
#include "window_session.h"
#include "wine_prefix.h"

namespace {

using namespace e2e;

void playScene(const std::filesystem::path& folder) {
    WinePrefix wine;
    WindowSession game(GamePictures::fromAssets(), wine.command({VIDA_WINDOWS_PROGRAM}));
    require(game.start());
    playToTheMenuOverAGame(game);
    save(game.shotWithMenus(), folder, "windows-under-wine");
}

}  // namespace

int main(int argc, char** argv) {
    return playScenesInto(argc, argv, playScene);
}
