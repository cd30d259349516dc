#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "child_process.h"
#include "game_session.h"
#include "temp_dir.h"
#include "xvfb_server.h"

namespace e2e {

// The browser engines the page is tested in, each Debian's own: Chromium,
// Firefox ESR, and WebKitGTK, the engine of every browser on an iPhone.
enum class BrowserEngine { Chromium, Firefox, WebKit };

// The engine a test program plays the page in: the one VIDA_BROWSER names
// (chromium, firefox or webkit), Chromium where it names none.
BrowserEngine engineUnderTest();
std::string engineName(BrowserEngine engine);
// WebKitWebDriver turns touch actions into the mouse's events.
bool takesTouches(BrowserEngine engine);
// The narrowest viewport the engine's window can have, in CSS pixels:
// MiniBrowser's window goes no narrower than 447.
int narrowestViewport(BrowserEngine engine);

// Which page a browser session opens, and how.
struct BrowserPage {
    BrowserEngine engine = engineUnderTest();
    std::filesystem::path file = VIDA_WEB_PAGE;
    // Served by a web server on 127.0.0.1, or opened straight from disk.
    bool served = true;
    // The browser's viewport, in CSS pixels.
    int width = 800;
    int height = 700;
    // A touch screen instead of a mouse.
    bool touch = false;
};

// The game's web page in a browser engine, driven by a small program
// (browser_driver.mjs): real mouse clicks, keys and touches through the
// browser, pixels from its screenshots. Chromium runs headless with no
// display; Firefox (headless, but drawing WebGL only with a display) and
// WebKit (a window) on an X server of the session's own. The window is the
// page's canvas, whatever size the page shows it at; a canvas shown smaller
// is read back enlarged to its own size.
class BrowserSession : public GameSession {
public:
    explicit BrowserSession(BrowserPage page = {},
                            GamePictures pictures = GamePictures::fromAssets());
    ~BrowserSession() override;

    // Opens the page and waits until the game has drawn its first frame.
    ::testing::AssertionResult start() override;

    Layout layout() const override;
    std::optional<Raster> shot() const override;
    std::optional<Raster> shotWithMenus() const override;
    // The whole of the browser's viewport: the page around the game too.
    std::optional<Raster> pageShot() const;

    void click(int x, int y) override;
    // In one command to the browser, which a command each could make slower
    // than the pause.
    void clickCells(const std::vector<std::pair<int, int>>& cells) override;
    void tapKey(unsigned long keysym, bool shifted = false) override;
    ::testing::AssertionResult choose(const MenuChoice& choice) override;
    ::testing::AssertionResult openMenu() override;
    ::testing::AssertionResult closeMenu() override;
    // A short touch, and a long one, on a point of the canvas.
    ::testing::AssertionResult tap(int x, int y);
    ::testing::AssertionResult longPress(int x, int y);
    // Rests the pointer on an entry of the open menu that has a submenu, which
    // opens beside it.
    ::testing::AssertionResult openSubmenu(int row);
    // Chooses in a menu already open by tapping its entries.
    ::testing::AssertionResult tapInMenu(const MenuChoice& choice);
    // How many menus are open: the menu, and its submenu.
    int openMenus() const;
    // Where the menu opened last has its top-left corner, in the canvas's
    // pixels from its top-left corner: "X Y".
    std::string menuPlace() const;

    // Running until the game has ended and the page says so.
    bool running() const override;
    std::optional<ExitStatus> waitForExit(std::chrono::milliseconds limit) override;
    // The lines the game printed, which reach the browser's console.
    std::string output() const override;

    // The canvas's place in the viewport and the viewport's width, in CSS
    // pixels: "x y width height viewport".
    std::string canvasPlace() const;
    // How many errors the page has thrown or logged on its console.
    int pageErrors() const;
    // The sentences the page's live region holds, the latest last, each
    // "N:sentence" with N counting every sentence said, joined by "|".
    std::string said() const;
    // What has the keyboard's focus: "canvas", "restart", "menuitem LABEL"…
    std::string focused() const;
    // The live region and the board's grid as Chromium's accessibility tree
    // gives them to screen readers: "live=polite:TEXT|grid=NAME:CELL;CELL*;…",
    // the selected cell marked with "*"; then the canvas,
    // "|app=NAME:menu:true" while its menu is open; then the buttons,
    // "|buttons=NAME;NAME;…".
    std::string accessibilityTree() const;
    // How many mouse and touch events the page has seen.
    int pointerEvents() const;
    // How many mouse, pointer and touch events have reached the canvas, and
    // how many keys the page has seen, since it opened: "POINTER KEYS".
    std::string inputSeen() const;
    // The controls a screen reader finds over the canvas and in an open menu,
    // as the page's roles and names give them, with their boxes in the
    // canvas's pixels from its top-left corner: "ROLE:NAME@X,Y,WIDTH,HEIGHT"
    // joined by "|".
    std::string controls() const;
    // Activates the control a reader finds by that name (the whole name, or
    // what comes before its first comma) as a reader does: a click
    // dispatched to it, no pointer anywhere. Answers with its whole name, or
    // nothing if there is no such control.
    std::optional<std::string> activate(const std::string& name);
    // What the live region of the board's cursor holds.
    std::string readout() const;
    // How far the page is scrolled down, in CSS pixels.
    int scrolled() const;
    std::string title() const;
    // Plays again from the page that says the game has ended.
    ::testing::AssertionResult restart();

private:
    // Sends a command and returns the driver's answer after "ok", or nothing
    // on an error or no answer, keeping the error.
    std::optional<std::string> ask(const std::string& command) const;
    // A screenshot the driver takes with the command, given the file to write.
    std::optional<Raster> capture(const std::string& command) const;
    // The canvas, at its own size.
    std::optional<Raster> canvasShot(const std::string& command) const;
    ::testing::AssertionResult asked(const std::string& command, const std::string& what);
    // The entry of the open menu, with the mouse or by taps.
    ::testing::AssertionResult pick(const MenuChoice& choice, const std::string& by);

    BrowserPage page_;
    TempDir folder_;
    std::unique_ptr<XvfbServer> display_;
    std::unique_ptr<ChildProcess> driver_;
    mutable std::string lastError_;
    mutable int shots_ = 0;
};

}  // namespace e2e
