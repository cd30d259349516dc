/*
 * Runs the game under its own Xvfb server and drives it through X, as a person would. start
 * creates the server, an X connection, XTest input and a popup-menu helper in that order, launches
 * the game, and waits until its titled window can be captured. Later calls convert window
 * coordinates, where y counts up from the bottom, into screen coordinates for input. Shots capture
 * either the drawing area or the window's part of the whole screen, so menus show. Menu actions
 * then wait until the area the menu covered shows the background colour again.
 */
#include "window_session.h"

#include <algorithm>

#include "game_look.h"
#include "window_capture.h"

namespace e2e {

WindowSession::WindowSession(GamePictures pictures, GameCommand command)
    : GameSession(std::move(pictures)), command_(std::move(command)) {
    // An empty argv means running the game that was just built.
    if (command_.argv.empty()) {
        command_.argv = {VIDA_GAME_PATH};
    }
    // The pictures are written before start, so a game run in the session folder finds them there.
    this->pictures().writeTo(folder_.path());
}

WindowSession::~WindowSession() {
    // The game goes first, then the helpers that use the connection, then the connection, then the
    // server, so nothing outlives the display it talks to.
    game_.reset();
    menu_.reset();
    input_.reset();
    x_.reset();
    server_.reset();
}

::testing::AssertionResult WindowSession::start() {
    server_ = std::make_unique<XvfbServer>(folder_.path() / "xvfb.log");
    x_ = std::make_unique<XConnection>(server_->displayName());
    input_ = std::make_unique<FakeInput>(x_->display());
    menu_ = std::make_unique<PopupMenu>(*x_, *input_);
    LaunchPlan plan;
    plan.argv = command_.argv;
    plan.workDir = command_.workDir.empty() ? folder_.path() : command_.workDir;
    plan.extraEnv = command_.extraEnv;
    plan.extraEnv.push_back("DISPLAY=" + server_->displayName());
    plan.stdoutPipe = command_.stdoutPipe;
    // With a pipe no stdout file is written; output() reads the pipe instead.
    plan.stdoutFile = command_.stdoutPipe ? "" : folder_.path() / "stdout.txt";
    plan.stderrFile = folder_.path() / "stderr.txt";
    game_ = std::make_unique<ChildProcess>(plan);
    const bool shown = pollUntil([this] {
        const auto found = findTopLevelByName(x_->display(), WINDOW_TITLE);
        // window_ is refreshed on every poll and is 0 while the window is missing. The shot
        // succeeds only once the drawing area is viewable.
        window_ = found.value_or(0);
        return found && shot().has_value();
    });
    if (!shown) {
        return failure(
            "no window titled \"" + std::string(WINDOW_TITLE) +
                "\" appeared; the game wrote to standard error: " + readOutput(plan.stderrFile),
            nullptr, "", std::nullopt);
    }
    // Focus is set directly on window_ and synced before any click or key is sent.
    XSetInputFocus(x_->display(), window_, RevertToPointerRoot, CurrentTime);
    x_->sync();
    if (command_.focusByClick) {
        // In window coordinates, like every click.
        click(250, 250);
    }
    return ::testing::AssertionSuccess();
}

std::optional<ScreenRect> WindowSession::geometry() const {
    return screenGeometry(x_->display(), drawingArea(x_->display(), window_));
}

Layout WindowSession::layout() const {
    const std::optional<ScreenRect> g = geometry();
    // A window that has gone yields a 0x0 layout.
    return g ? Layout{g->width, g->height} : Layout{0, 0};
}

std::optional<Raster> WindowSession::shot() const {
    return captureWindow(x_->display(), drawingArea(x_->display(), window_));
}

std::optional<Raster> WindowSession::shotWithMenus() const {
    const std::optional<ScreenRect> g = geometry();
    const std::optional<Raster> whole = screen();
    if (!g || !whole) {
        return std::nullopt;
    }
    // Both count y upwards: the window's bottom row lies this far above the
    // screen's.
    const int bottom = whole->height() - (g->y + g->height);
    Raster part(g->width, g->height);
    for (int y = 0; y < g->height; ++y) {
        for (int x = 0; x < g->width; ++x) {
            // Window pixels that lie off the screen are not copied.
            if (whole->contains(g->x + x, bottom + y)) {
                part.set(x, y, whole->at(g->x + x, bottom + y));
            }
        }
    }
    return part;
}

std::optional<Raster> WindowSession::screen() const {
    return captureWindow(x_->display(), x_->root());
}

void WindowSession::pointAt(int x, int y) {
    const std::optional<ScreenRect> g = geometry();
    if (g) {
        // Window y counts up and screen y counts down, so y 0 maps to the window's bottom row,
        // g->y+g->height-1.
        input_->moveTo(g->x + x, g->y + g->height - 1 - y);
    }
}

void WindowSession::click(int x, int y) {
    pointAt(x, y);
    input_->click(1);
}

void WindowSession::tapKey(unsigned long keysym, bool shifted) {
    input_->tapKey(keysym, shifted);
}

::testing::AssertionResult WindowSession::openMenu() {
    const std::optional<ScreenRect> g = geometry();
    if (!g) {
        return failure("the game window is gone", nullptr, "", std::nullopt);
    }
    // The open point, 3 pixels from the left and 105 above the bottom edge, is in screen
    // coordinates.
    if (const std::string error = menu_->open(g->x + 3, g->y + g->height - 105); !error.empty()) {
        return failure(error, nullptr, "", screen());
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WindowSession::closeMenu() {
    const std::optional<ScreenRect> g = geometry();
    if (g) {
        // Clicks at 60,20 from the window's top-left corner, in screen coordinates, before waiting
        // for the menu to close.
        input_->moveTo(g->x + 60, g->y + 20);
        input_->click(1);
    }
    if (const std::string error = menu_->waitUntilClosed(); !error.empty()) {
        return failure(error, nullptr, "", screen());
    }
    return redrawnUnderMenu();
}

::testing::AssertionResult WindowSession::choose(const MenuChoice& choice) {
    if (auto opened = openMenu(); !opened) {
        return opened;
    }
    if (const std::string error = menu_->choose(choice); !error.empty()) {
        return failure(error, nullptr, "", screen());
    }
    return redrawnUnderMenu();
}

// The menu opens over the left column, which every screen paints dark blue.
::testing::AssertionResult WindowSession::redrawnUnderMenu() {
    const std::optional<ScreenRect> menu = menu_->area();
    const std::optional<ScreenRect> g = geometry();
    // With no menu area or no window, there is no region to wait for.
    if (!menu || !g) {
        return ::testing::AssertionSuccess();
    }
    // In the window's GL coordinates, which count y upwards from its bottom.
    const PixelBox under{std::max(menu->x - g->x, 0),
                         std::max(g->y + g->height - (menu->y + menu->height), 0),
                         std::min(menu->x + menu->width - g->x, layout().cellWidth() - 2),
                         std::min(g->y + g->height - menu->y, g->height)};
    // A menu lying wholly outside that region leaves nothing to check.
    if (under.x0 >= under.x1 || under.y0 >= under.y1) {
        return ::testing::AssertionSuccess();
    }
    return waitFor(
        allPixels("the window drawn again where the menu lay", under, colours::BACKGROUND, 2));
}

::testing::AssertionResult WindowSession::resize(int width, int height) {
    // The resize request is synced, then geometry is polled until it reports exactly the requested
    // size.
    XResizeWindow(x_->display(), window_, width, height);
    x_->sync();
    const bool done = pollUntil([&] {
        const std::optional<ScreenRect> g = geometry();
        return g && g->width == width && g->height == height;
    });
    if (!done) {
        return failure("the window did not take the size " + std::to_string(width) + "x" +
                           std::to_string(height),
                       nullptr, "", shot());
    }
    return ::testing::AssertionSuccess();
}

std::optional<ExitStatus> WindowSession::waitForExit(std::chrono::milliseconds limit) {
    return game_->waitForExit(limit);
}

bool WindowSession::running() const {
    // False before start, when there is no game process yet.
    return game_ && game_->running();
}

std::string WindowSession::output() const {
    if (command_.stdoutPipe) {
        // Before start there is no pipe to read, so output is empty.
        return game_ ? game_->pipedOutput() : "";
    }
    return readOutput(folder_.path() / "stdout.txt");
}

std::string WindowSession::errors() const {
    return readOutput(folder_.path() / "stderr.txt");
}

}  // namespace e2e
