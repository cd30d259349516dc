#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board_view.h"
#include "checks.h"
#include "child_process.h"
#include "fake_input.h"
#include "game_look.h"
#include "game_pictures.h"
#include "ink_book.h"
#include "polling.h"
#include "popup_menu.h"
#include "temp_dir.h"
#include "window_lookup.h"
#include "x_connection.h"
#include "xvfb_server.h"

namespace e2e {

inline constexpr const char* WINDOW_TITLE = " <<<<< Vida do lumo >>>>>";

// How a session starts the game: by default the game just built, run in the
// session's own folder. Another command may start it otherwise, such as an
// installed launcher, or Wine running the Windows program, in a folder of its
// own choosing.
struct GameCommand {
    std::vector<std::string> argv;
    std::vector<std::string> extraEnv;  // "NAME=value", besides the display
    std::filesystem::path workDir;      // empty: the session's own folder
    // Wine gives the keyboard only to a window clicked on; the game ignores a
    // click on its main menu.
    bool focusByClick = false;
    // Standard output through a pipe, as a desktop's journal takes it, rather
    // than into a file: lines the game leaves unflushed do not show.
    bool stdoutPipe = false;
};

// One run of the game on an X server of its own, started in a fresh folder that
// holds the given picture files, with its standard output kept in a file.
// Positions are window pixels in GL coordinates: origin bottom left, y upwards.
class GameSession {
public:
    explicit GameSession(GamePictures pictures = GamePictures::fromAssets(),
                         GameCommand command = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Launches the game and waits for its window to be on the screen.
    ::testing::AssertionResult start();

    const GamePictures& pictures() const { return pictures_; }
    // The test's connection to the game's X server, and the game's window on it.
    Display* display() const { return x_->display(); }
    Window window() const { return window_; }
    // The process the session started: the game itself, unless another
    // command starts it.
    pid_t pid() const { return game_->pid(); }
    // The exact pixels of texts as the game's fonts draw them.
    InkBook& ink() { return *ink_; }
    // The window's drawing area: its place on the screen, its size, its pixels.
    std::optional<ScreenRect> geometry() const;
    Layout layout() const;
    std::optional<Raster> shot() const;
    // The window's part of the screen, with any menu open over it: a menu is
    // a window of its own, which a shot of the game's window leaves out.
    std::optional<Raster> shotWithMenus() const;

    // Polls the window until the matcher holds; on failure keeps the last
    // screenshot and tells what was expected (the matcher's description) and
    // what was seen (its explanation).
    ::testing::AssertionResult waitFor(const RasterMatcher& matcher,
                                       std::chrono::milliseconds limit = PATIENCE);
    // Judges one fresh screenshot.
    ::testing::AssertionResult holds(const RasterMatcher& matcher) const;
    std::string board(Style style) const;

    void click(int x, int y);
    void clickCell(int column, int row);
    void tapKey(unsigned long keysym, bool shifted = false);
    ::testing::AssertionResult choose(const MenuChoice& choice);
    // Opens the right-button menu near the window's bottom-left corner, over
    // the left column only, and leaves it open. The game handles input in
    // order and draws the menu after any frame that earlier input asked for,
    // so once the menu is drawn the window shows the effect of all earlier input.
    ::testing::AssertionResult openMenu();
    // Closes an open menu with a click beside it, outside the board.
    // Closing a menu uncovers the window, and that change brings a frame (after
    // a win, the next game's); under Wine it may come a moment later. So
    // choose() and closeMenu() return once the game has drawn over the menu.
    ::testing::AssertionResult closeMenu();
    ::testing::AssertionResult resize(int width, int height);

    bool running() const;
    std::optional<ExitStatus> waitForExit(std::chrono::milliseconds limit);
    // What the game has written to its standard output so far.
    std::string output() const;

private:
    // The report of a failure: what went wrong, what a matcher expected and
    // saw, and the screenshot kept as evidence.
    ::testing::AssertionResult failure(const std::string& what, const RasterMatcher* matcher,
                                       const std::string& explanation,
                                       const std::optional<Raster>& seen) const;
    ::testing::AssertionResult judge(const RasterMatcher& matcher, const std::string& what,
                                     const std::optional<Raster>& seen) const;
    void pointAt(int x, int y);
    // Waits until the game has drawn its window again where the menu lay.
    ::testing::AssertionResult redrawnUnderMenu();
    // The whole screen, for failures that concern the menus beside the window.
    std::optional<Raster> screen() const;

    GamePictures pictures_;
    GameCommand command_;
    TempDir folder_;
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<XConnection> x_;
    std::unique_ptr<FakeInput> input_;
    std::unique_ptr<PopupMenu> menu_;
    std::unique_ptr<InkBook> ink_;
    std::unique_ptr<ChildProcess> game_;
    Window window_ = 0;
};

}  // namespace e2e
