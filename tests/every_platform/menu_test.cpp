/*
 * Tests the menu's entries with the DrawingsFromMainMenu fixture. Menu adds a helper that puts a
 * two-player game under way and a matcher for an empty drawn board. GameEntry runs once for each
 * of three game modes. Each mode's entry must start its game from the main menu, and chosen during
 * another game it must restart with an empty board in its own mode. The other tests cover
 * NOVO_JOGO, MENU_PRINCIPAL, and the switch between IMAGENS and DESENHOS, which must keep both
 * marks and turn.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drawings_fixture.h"
#include "game_probes.h"
#include "game_session.h"
#include "screen_checks.h"

namespace e2e {
namespace {

class Menu : public DrawingsFromMainMenu {
protected:
    // A two-player game with A in the centre and B bottom left.
    ::testing::AssertionResult gameUnderWay() {
        // Presses 1, waits for the game frame, then plays; the first failing step's result is
        // returned.
        game.tapKey(XK_1);
        // Returning r keeps its message, so the caller's ASSERT reports which step failed.
        if (auto r = game.waitFor(gameFrame(layout)); !r) {
            return r;
        }
        return playsTwoPlayerGame(game, Style::Drawings);
    }

    RasterMatcher emptyBoard() const {
        // Read in the drawings style, the style the tests here play in.
        return boardShows(layout, Style::Drawings, game.pictures(), ".../.../...");
    }
};

struct GameEntryCase {
    MenuChoice choice;
    // Given the session and style, it proves that the game now running is the entry's mode.
    std::function<::testing::AssertionResult(GameSession&, Style)> provesGame;
};

// Lets gtest show the entry's label when a case fails.
void PrintTo(const GameEntryCase& entry, std::ostream* out) {
    *out << entry.choice.label;
}

class GameEntry : public Menu, public ::testing::WithParamInterface<GameEntryCase> {};

TEST_P(GameEntry, StartsItsGameFromTheMainMenu) {
    ASSERT_TRUE(game.choose(GetParam().choice));
    ASSERT_TRUE(game.waitFor(gameFrame(layout)));
    EXPECT_TRUE(GetParam().provesGame(game, Style::Drawings));
}

TEST_P(GameEntry, RestartsInItsGameDuringAnother) {
    ASSERT_TRUE(gameUnderWay());
    ASSERT_TRUE(game.choose(GetParam().choice));
    // Waiting for the empty board as well as the frame proves the earlier game's marks were
    // dropped.
    ASSERT_TRUE(game.waitFor(::testing::AllOf(gameFrame(layout), emptyBoard())));
    EXPECT_TRUE(GetParam().provesGame(game, Style::Drawings));
}

INSTANTIATE_TEST_SUITE_P(
    Menu, GameEntry,
    ::testing::Values(GameEntryCase{menu::JOGADOR_X_JOGADOR, playsTwoPlayerGame},
                      GameEntryCase{menu::JOGADOR_X_COMPUTADOR, playsAgainstComputer},
                      GameEntryCase{menu::COMPUTADOR_X_COMPUTADOR, playsByItself}),
    [](const auto& info) { return std::to_string(info.param.choice.subRow); });

TEST_F(Menu, NovoJogoStartsTheSameGameAfresh) {
    ASSERT_TRUE(gameUnderWay());
    ASSERT_TRUE(game.choose(menu::NOVO_JOGO));
    // The board must clear while the mode stays two-player, as the following play shows.
    ASSERT_TRUE(game.waitFor(emptyBoard()));
    EXPECT_TRUE(playsTwoPlayerGame(game, Style::Drawings));
}

TEST_F(Menu, MenuPrincipalLeavesTheGame) {
    ASSERT_TRUE(gameUnderWay());
    ASSERT_TRUE(game.choose(menu::MENU_PRINCIPAL));
    ASSERT_TRUE(game.waitFor(mainMenu()));
    // Outside a game the digits work again, and the new game starts empty.
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(emptyBoard()));
    EXPECT_TRUE(playsTwoPlayerGame(game, Style::Drawings));
}

TEST_F(Menu, ImagensAndDesenhosRedrawTheSameGame) {
    ASSERT_TRUE(gameUnderWay());
    ASSERT_TRUE(game.choose(menu::IMAGENS));
    // The same two marks read X and O as pictures but A and B as drawings. Each board therefore
    // shows the position gameUnderWay left.
    ASSERT_TRUE(game.waitFor(boardShows(layout, Style::Pictures, game.pictures(), ".../.X./O..")));
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    ASSERT_TRUE(game.waitFor(boardShows(layout, Style::Drawings, game.pictures(), ".../.A./B..")));
    // The switches did not touch the turn: A is to move.
    EXPECT_TRUE(clickAndSee(game, 2, 2, Style::Drawings, "..A/.A./B.."));
}

}  // namespace
}  // namespace e2e
