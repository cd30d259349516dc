#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game_session.h"
#include "screen_checks.h"

namespace e2e {

// A game on its main menu, switched to the drawings style, where every side's
// marks look different, people's from the computers' too.
class DrawingsFromMainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitFor(mainMenu()));
        ASSERT_TRUE(game.choose(menu::DESENHOS));
    }

    RasterMatcher mainMenu() const {
        return mainMenuScreen(layout, game.pictures().picture("E.bmp"));
    }

    std::unique_ptr<GameSession> session = newGameSession();
    GameSession& game = *session;
    const Layout layout{500, 500};
};

}  // namespace e2e
