#pragma once

#include <optional>

#include "raster.h"
#include "window_session.h"

namespace e2e {

// What a new player does, from the main menu of a game just started: a game
// of two to its banner, back to the main menu, a game against the computer,
// and away with S; the game must then end by itself with status 0, no sooner
// than its ten seconds of farewell. Checks with gtest's assertions: call it
// inside ASSERT_NO_FATAL_FAILURE.
void playAsANewPlayer(WindowSession& game, const std::optional<Raster>& emptyCellPicture);

}  // namespace e2e
