#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board_view.h"
#include "checks.h"
#include "child_process.h"
#include "game_look.h"
#include "game_pictures.h"
#include "ink_book.h"
#include "polling.h"
#include "popup_menu.h"
#include "raster.h"

namespace e2e {

inline constexpr const char* WINDOW_TITLE = " <<<<< Vida do lumo >>>>>";

// One run of the game, played as a person plays it: real clicks, keys and
// menu choices, its pixels read back from the screen. Where it runs is up to
// the kind of session: a window on an X server of its own (WindowSession), or
// a page in a browser (BrowserSession). Positions are pixels of the game's
// window in GL coordinates: origin bottom left, y upwards.
class GameSession {
public:
    explicit GameSession(GamePictures pictures);
    virtual ~GameSession() = default;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Starts the game and waits until it shows.
    virtual ::testing::AssertionResult start() = 0;

    // The pictures the game was given.
    const GamePictures& pictures() const { return pictures_; }
    // The exact pixels of texts as the game's fonts draw them on Linux.
    InkBook& ink() { return ink_; }
    virtual Layout layout() const = 0;
    // The pixels of the game's window.
    virtual std::optional<Raster> shot() const = 0;
    // The same part of the screen with any menu that is open over it.
    virtual std::optional<Raster> shotWithMenus() const = 0;

    // Polls the window until the matcher holds; on failure keeps the last
    // screenshot and tells what was expected (the matcher's description) and
    // what was seen (its explanation).
    ::testing::AssertionResult waitFor(const RasterMatcher& matcher,
                                       std::chrono::milliseconds limit = PATIENCE);
    // Judges one fresh screenshot.
    ::testing::AssertionResult holds(const RasterMatcher& matcher) const;
    std::string board(Style style) const;

    virtual void click(int x, int y) = 0;
    void clickCell(int column, int row);
    // Board cells (column, row) clicked one straight after another, faster
    // than the game's shortest pause.
    virtual void clickCells(const std::vector<std::pair<int, int>>& cells);
    // A key by its X keysym, the game's keys being letters, digits and Escape.
    virtual void tapKey(unsigned long keysym, bool shifted = false) = 0;
    virtual ::testing::AssertionResult choose(const MenuChoice& choice) = 0;
    // Opens the right-button menu near the window's bottom-left corner, over
    // the left column only, and leaves it open. The game handles input in
    // order and shows the menu after any frame that earlier input asked for,
    // so once the menu shows the window shows the effect of all earlier input.
    virtual ::testing::AssertionResult openMenu() = 0;
    // Closes an open menu with a click beside it, outside the board. Closing
    // a menu may bring a frame (after a win, the next game's); choose() and
    // closeMenu() return once the game has drawn over where the menu lay.
    virtual ::testing::AssertionResult closeMenu() = 0;

    virtual bool running() const = 0;
    virtual std::optional<ExitStatus> waitForExit(std::chrono::milliseconds limit) = 0;
    // What the game has written to its standard output so far.
    virtual std::string output() const = 0;

protected:
    // The report of a failure: what went wrong, what a matcher expected and
    // saw, and the screenshot kept as evidence.
    ::testing::AssertionResult failure(const std::string& what, const RasterMatcher* matcher,
                                       const std::string& explanation,
                                       const std::optional<Raster>& seen) const;

private:
    ::testing::AssertionResult judge(const RasterMatcher& matcher, const std::string& what,
                                     const std::optional<Raster>& seen) const;

    GamePictures pictures_;
    InkBook ink_;
};

// A session of the kind the test program plays in: the suites written for
// every platform get theirs here. Each test program links the file that makes
// its own kind.
std::unique_ptr<GameSession> newGameSession();

}  // namespace e2e
