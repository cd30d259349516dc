#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game_session.h"
#include "raster.h"

namespace e2e {

// What the programs that make the documentation's pictures share: they play
// scenes of the game and save the window as PPM files in a folder.

// Stops at the first scene that does not come, with the checker's report;
// unwinding ends the game and its X server and removes their folder.
void require(const ::testing::AssertionResult& result);

// Saves the picture as NAME.ppm in the folder and says so.
void save(const std::optional<Raster>& picture, const std::filesystem::path& folder,
          const std::string& name);

// The scene the pictures of the Windows program and of the web page show:
// from the main menu, a game of two in the pictures style with three marks,
// and the menu open over it.
void playToTheMenuOverAGame(GameSession& game);

// The program's main: plays the scenes into the folder given as the only
// argument; 2 on a wrong command line, 1 when a scene fails.
int playScenesInto(int argc, char** argv, void (*playScenes)(const std::filesystem::path&));

}  // namespace e2e
