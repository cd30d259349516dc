#pragma once

// Google Test before Xlib, whose macros would break it.
#include "game_session.h"

#include <X11/Xlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "fake_input.h"
#include "popup_menu.h"
#include "temp_dir.h"
#include "window_lookup.h"
#include "x_connection.h"
#include "xvfb_server.h"

namespace e2e {

// How a window session starts the game: by default the game just built, run
// in the session's own folder. Another command may start it otherwise, such as
// an installed launcher, or Wine running the Windows program, in a folder of
// its own choosing.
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

// The game in its window on an X server of its own, started in a fresh folder
// that holds the given picture files, with its standard output kept in a file.
class WindowSession : public GameSession {
public:
    explicit WindowSession(GamePictures pictures = GamePictures::fromAssets(),
                           GameCommand command = {});
    ~WindowSession() override;

    // Launches the game and waits for its window to be on the screen.
    ::testing::AssertionResult start() override;

    // The test's connection to the game's X server, and the game's window on it.
    Display* display() const { return x_->display(); }
    Window window() const { return window_; }
    // The process the session started: the game itself, unless another
    // command starts it.
    pid_t pid() const { return game_->pid(); }
    // The window's drawing area: its place on the screen and its size.
    std::optional<ScreenRect> geometry() const;
    Layout layout() const override;
    std::optional<Raster> shot() const override;
    // A menu is a window of its own, which a shot of the game's window leaves
    // out; this takes the window's part of the screen.
    std::optional<Raster> shotWithMenus() const override;

    void click(int x, int y) override;
    void tapKey(unsigned long keysym, bool shifted = false) override;
    ::testing::AssertionResult choose(const MenuChoice& choice) override;
    ::testing::AssertionResult openMenu() override;
    // Closing a menu uncovers the window, and that change brings a frame;
    // under Wine it may come a moment later.
    ::testing::AssertionResult closeMenu() override;
    ::testing::AssertionResult resize(int width, int height);

    bool running() const override;
    std::optional<ExitStatus> waitForExit(std::chrono::milliseconds limit) override;
    std::string output() const override;
    // What the game has written to its standard error so far.
    std::string errors() const;

private:
    void pointAt(int x, int y);
    // Waits until the game has drawn its window again where the menu lay.
    ::testing::AssertionResult redrawnUnderMenu();
    // The whole screen, for failures that concern the menus beside the window.
    std::optional<Raster> screen() const;

    GameCommand command_;
    TempDir folder_;
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<XConnection> x_;
    std::unique_ptr<FakeInput> input_;
    std::unique_ptr<PopupMenu> menu_;
    std::unique_ptr<ChildProcess> game_;
    Window window_ = 0;
};

}  // namespace e2e
