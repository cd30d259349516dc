/*
 * Helpers for the picture-making programs: require() turns a failed screen check into an
 * exception, save() writes a screenshot, and playScenesInto() is the main that catches those
 * exceptions and maps them to an exit code. playToTheMenuOverAGame() drives a GameSession and
 * waits for each expected screen before it sends the next input.
 */
#include "scene_program.h"

#include <X11/keysym.h>

#include <iostream>
#include <stdexcept>
#include <tuple>

#include "screen_checks.h"

namespace e2e {

void require(const ::testing::AssertionResult& result) {
    if (!result) {
        throw std::runtime_error(result.message());
    }
}

void save(const std::optional<Raster>& picture, const std::filesystem::path& folder,
          const std::string& name) {
    if (!picture) {
        throw std::runtime_error("no window to take " + name + " from");
    }
    const std::filesystem::path file = folder / (name + ".ppm");
    picture->savePpm(file);
    std::cout << "saved " << file.string() << "\n";
}

void playToTheMenuOverAGame(GameSession& game) {
    const Layout layout = game.layout();
    require(game.waitFor(mainMenuScreen(layout, game.pictures().picture("E.bmp"))));
    game.tapKey(XK_1);
    require(game.waitFor(gameFrame(layout)));
    // Each step clicks a cell by column and row, then waits until the board matches the string of
    // the marks expected so far.
    for (const auto& [column, row, board] :
         {std::tuple{1, 1, ".../.X./..."}, std::tuple{0, 2, "O../.X./..."},
          std::tuple{2, 2, "O.X/.X./..."}}) {
        game.clickCell(column, row);
        require(game.waitFor(boardShows(layout, Style::Pictures, game.pictures(), board)));
    }
    require(game.openMenu());
}

int playScenesInto(int argc, char** argv, void (*playScenes)(const std::filesystem::path&)) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // The folder may already exist, in which case create_directories does nothing.
    std::filesystem::create_directories(folder);
    try {
        playScenes(folder);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace e2e
