// Plays the game through the scenes the documentation shows and saves each as
// a PPM file in the folder given as the only argument.
#include <X11/keysym.h>

#include <filesystem>

#include "scene_program.h"
#include "screen_checks.h"
#include "window_session.h"

namespace {

using namespace e2e;

void playScenes(const std::filesystem::path& folder) {
    WindowSession game;
    require(game.start());
    const Layout layout = game.layout();
    const GamePictures& pictures = game.pictures();
    require(game.waitFor(mainMenuScreen(layout, pictures.picture("E.bmp"))));
    save(game.shot(), folder, "main-menu");

    game.tapKey(XK_1);
    require(game.waitFor(gameFrame(layout)));
    require(game.choose(menu::DESENHOS));
    // The turn passes when the game draws the mark, so each click waits for it.
    auto play = [&](int column, int row, const char* board) {
        game.clickCell(column, row);
        require(game.waitFor(boardShows(layout, Style::Drawings, pictures, board)));
    };
    play(0, 2, "A../.../...");
    play(1, 1, "A../.B./...");
    play(2, 1, "A../.BA/...");
    save(game.shot(), folder, "drawings-mid-game");

    require(game.choose(menu::IMAGENS));
    require(game.waitFor(boardShows(layout, Style::Pictures, pictures, "X../.OX/...")));
    save(game.shot(), folder, "pictures-mid-game");

    require(game.choose(menu::DESENHOS));
    play(1, 2, "AB./.BA/...");
    play(0, 1, "AB./ABA/...");
    play(2, 2, "ABB/ABA/...");
    play(0, 0, "ABB/ABA/A..");
    require(game.waitFor(winBanner(layout)));
    save(game.shot(), folder, "win-banner");

    game.tapKey(XK_m);
    require(game.waitFor(mainMenuScreen(layout, pictures.picture("E.bmp"))));
    game.tapKey(XK_3);
    require(game.waitFor(gameFrame(layout)));
    require(game.waitFor(
        boardWhere(layout, Style::Drawings, pictures, "a finished game", computersGameOver),
        std::chrono::seconds(90)));
    save(game.shot(), folder, "computer-vs-computer");

    game.tapKey(XK_s);
    require(game.waitFor(exitScreen(layout)));
    save(game.shot(), folder, "exit-screen");
}

}  // namespace

int main(int argc, char** argv) {
    return playScenesInto(argc, argv, playScenes);
}
