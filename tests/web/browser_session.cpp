/*
 * Plays the game's web page in a real browser through a Node driver process, using a line
 * protocol. Each command is one line on the driver's stdin, and an answer that starts with "ok"
 * carries any result after "ok ". start must come before anything else. It gives Firefox and
 * WebKit their own X display, launches the driver, waits for "ready", then polls screenshots until
 * the background shows. Every other query goes through ask, which keeps the last error for failure
 * messages. Screenshot commands write a PNG into the session's temporary folder, which capture
 * reads, crops and flips. The game's y counts upward from the bottom, so pointer commands turn it
 * into the page's top-down y.
 */
#include "browser_session.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "game_look.h"
#include "polling.h"

namespace e2e {
namespace {

// The driver's answers: a browser may take long over a screenshot when the
// machine is busy.
constexpr std::chrono::seconds ANSWER_PATIENCE{60};

// The key as puppeteer names it: the game's keys are digits, letters, Escape,
// the arrows, Enter and Space, and the page's menu keys.
std::string keyName(unsigned long keysym) {
    // Named keys are looked up here; any other keysym falls through to a single character.
    static const std::pair<unsigned long, const char*> NAMED[] = {
        {XK_Escape, "Escape"},    {XK_Left, "ArrowLeft"},   {XK_Up, "ArrowUp"},
        {XK_Right, "ArrowRight"}, {XK_Down, "ArrowDown"},   {XK_Return, "Enter"},
        {XK_space, "Space"},      {XK_Menu, "ContextMenu"}, {XK_F10, "F10"},
        {XK_Home, "Home"},        {XK_End, "End"},          {XK_Tab, "Tab"},
    };
    for (const auto& [named, name] : NAMED) {
        if (keysym == named) {
            return name;
        }
    }
    // For digits and letters, the X keysym equals the character's Latin-1 code, so XK_a gives "a".
    return std::string(1, static_cast<char>(keysym));
}

// The browser's program the driver starts: for WebKit, its WebDriver, which
// starts the browser.
const char* browserProgram(BrowserEngine engine) {
    switch (engine) {
        case BrowserEngine::Chromium:
            return VIDA_CHROMIUM;
        case BrowserEngine::Firefox:
            return VIDA_FIREFOX;
        case BrowserEngine::WebKit:
            return VIDA_WEBKIT_WEBDRIVER;
    }
    // Reached only for a value outside the enum.
    return "";
}

// A picture enlarged to width x height, each pixel read between its four
// nearest, as a browser shows a canvas larger than it is.
Raster enlarged(const Raster& small, int width, int height) {
    // Bilinear enlargement with pixel centres aligned. From 250 to 500 wide, x = 1 maps to sx =
    // 1.5 * 250 / 500 - 0.5 = 0.25, which blends source columns 0 and 1 with fx = 0.25. x = 0 maps
    // to -0.25, which is clamped to 0.
    Raster large(width, height);
    // Blends along x in the top and bottom rows, then between those two results along y, and
    // rounds to the nearest integer.
    const auto channel = [](int a, int b, int c, int d, double fx, double fy) {
        const double top = a + (b - a) * fx;
        const double bottom = c + (d - c) * fx;
        return static_cast<int>(std::lround(top + (bottom - top) * fy));
    };
    for (int y = 0; y < height; ++y) {
        const double sy =
            std::clamp((y + 0.5) * small.height() / height - 0.5, 0.0, small.height() - 1.0);
        const int y0 = static_cast<int>(sy);
        // On the last row or column, y1 equals y0 (and x1 equals x0), so edge pixels repeat
        // instead of reading outside the picture.
        const int y1 = std::min(y0 + 1, small.height() - 1);
        for (int x = 0; x < width; ++x) {
            const double sx =
                std::clamp((x + 0.5) * small.width() / width - 0.5, 0.0, small.width() - 1.0);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, small.width() - 1);
            const Rgb a = small.at(x0, y0), b = small.at(x1, y0);
            const Rgb c = small.at(x0, y1), d = small.at(x1, y1);
            const double fx = sx - x0, fy = sy - y0;
            large.set(x, y,
                      Rgb{channel(a.r, b.r, c.r, d.r, fx, fy), channel(a.g, b.g, c.g, d.g, fx, fy),
                          channel(a.b, b.b, c.b, d.b, fx, fy)});
        }
    }
    return large;
}

}  // namespace

// Without VIDA_BROWSER the engine is Chromium. A name that matches none of engineName's strings
// throws instead of quietly testing another engine.
BrowserEngine engineUnderTest() {
    const char* name = std::getenv("VIDA_BROWSER");
    const std::string engine = name ? name : "chromium";
    for (BrowserEngine known :
         {BrowserEngine::Chromium, BrowserEngine::Firefox, BrowserEngine::WebKit}) {
        if (engine == engineName(known)) {
            return known;
        }
    }
    throw std::invalid_argument("VIDA_BROWSER names no engine the tests know: " + engine);
}

std::string engineName(BrowserEngine engine) {
    switch (engine) {
        case BrowserEngine::Chromium:
            return "chromium";
        case BrowserEngine::Firefox:
            return "firefox";
        case BrowserEngine::WebKit:
            return "webkit";
    }
    return "";
}

bool takesTouches(BrowserEngine engine) {
    return engine != BrowserEngine::WebKit;
}

int narrowestViewport(BrowserEngine engine) {
    // 0 for the engines with no such limit.
    return engine == BrowserEngine::WebKit ? 447 : 0;
}

BrowserSession::BrowserSession(BrowserPage page, GamePictures pictures)
    : GameSession(std::move(pictures)), page_(std::move(page)) {}

BrowserSession::~BrowserSession() = default;

::testing::AssertionResult BrowserSession::start() {
    LaunchPlan plan;
    // Chromium runs with no display. The other engines get an Xvfb server whose log is kept in the
    // session's folder.
    if (page_.engine != BrowserEngine::Chromium) {
        display_ = std::make_unique<XvfbServer>(folder_.path() / "xvfb.log");
        plan.extraEnv.push_back("DISPLAY=" + display_->displayName());
    }
    // The driver reads its arguments in this order: engine, browser program, page file, http or
    // file, viewport width and height, pointer kind, and the file for the game's output.
    plan.argv = {"node",
                 VIDA_BROWSER_DRIVER,
                 engineName(page_.engine),
                 browserProgram(page_.engine),
                 page_.file.string(),
                 page_.served ? "http" : "file",
                 std::to_string(page_.width),
                 std::to_string(page_.height),
                 page_.touch ? "touch" : "mouse",
                 (folder_.path() / "output.txt").string()};
    plan.workDir = folder_.path();
    // Both pipes carry the protocol. The driver's stderr goes to a file, which a failed start
    // quotes.
    plan.stdinPipe = true;
    plan.stdoutPipe = true;
    plan.stderrFile = folder_.path() / "driver.log";
    driver_ = std::make_unique<ChildProcess>(plan);
    const std::optional<std::string> ready = driver_->readLine(ANSWER_PATIENCE);
    // A timeout or a closed pipe gives nullopt, which also counts as not ready.
    if (ready != "ready") {
        return failure(engineName(page_.engine) + " did not open " + page_.file.string() +
                           "; its driver wrote: " + readOutput(plan.stderrFile),
                       nullptr, "", std::nullopt);
    }
    // The first frame comes after the program has started in the page. A
    // canvas shown at another size is read back with its edges blurred by
    // the page around it, so the corner is looked at a little inside.
    const bool drawn = pollUntil([this] {
        const std::optional<Raster> seen = shot();
        return seen && isNear(seen->at(2, 2), colours::BACKGROUND, colours::TOLERANCE);
    });
    if (!drawn) {
        return failure("the game drew nothing in the page", nullptr, "", shot());
    }
    return ::testing::AssertionSuccess();
}

std::optional<std::string> BrowserSession::ask(const std::string& command) const {
    if (!driver_ || !driver_->writeLine(command)) {
        lastError_ = "the browser's driver is gone";
        return std::nullopt;
    }
    const std::optional<std::string> answer = driver_->readLine(ANSWER_PATIENCE);
    if (!answer) {
        lastError_ = "no answer to \"" + command + "\"";
        return std::nullopt;
    }
    // rfind at position 0 tests only whether the answer begins with "ok".
    if (answer->rfind("ok", 0) != 0) {
        lastError_ = "\"" + command + "\": " + *answer;
        return std::nullopt;
    }
    // "ok 3" gives "3", and a bare "ok" gives an empty string.
    return answer->size() > 3 ? answer->substr(3) : "";
}

::testing::AssertionResult BrowserSession::asked(const std::string& command,
                                                 const std::string& what) {
    if (!ask(command)) {
        // The failure carries a screenshot with the menus, to show the state it happened in.
        return failure(what + ": " + lastError_, nullptr, "", shotWithMenus());
    }
    return ::testing::AssertionSuccess();
}

// The canvas keeps the size the game asked for its window.
Layout BrowserSession::layout() const {
    return Layout{500, 500};
}

std::optional<Raster> BrowserSession::capture(const std::string& command) const {
    // The counter makes each file name distinct. It is mutable because capture is const.
    const std::filesystem::path file =
        folder_.path() / ("shot" + std::to_string(shots_++) + ".png");
    const std::optional<std::string> answer = ask(command + " " + file.string());
    if (!answer) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    const Bytes content{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);
    const std::optional<Raster> seen = decodePicture(content);
    // The part of the picture asked for, where the driver names it.
    std::istringstream keep(*answer);
    int left = 0, top = 0, width = 0, height = 0;
    // When the answer names no region, or the picture cannot be decoded, the whole result is
    // returned as it is.
    if (!seen || !(keep >> left >> top >> width >> height)) {
        return seen;
    }
    Raster part(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Flips rows, taking the region's bottom row to part's row 0. With a 700-high shot,
            // top 100 and height 500, y = 0 reads row 100 of seen and y = 499 reads row 599.
            // Points outside the shot stay as Raster's default.
            const int fromBottom = seen->height() - 1 - (top + height - 1 - y);
            if (seen->contains(left + x, fromBottom)) {
                part.set(x, y, seen->at(left + x, fromBottom));
            }
        }
    }
    return part;
}

std::optional<Raster> BrowserSession::canvasShot(const std::string& command) const {
    const std::optional<Raster> seen = capture(command);
    // Only a canvas smaller than the layout in either direction is enlarged; a larger one is
    // returned as it is.
    if (seen && (seen->width() < layout().width || seen->height() < layout().height)) {
        return enlarged(*seen, layout().width, layout().height);
    }
    return seen;
}

std::optional<Raster> BrowserSession::shot() const {
    return canvasShot("shot");
}

std::optional<Raster> BrowserSession::shotWithMenus() const {
    return canvasShot("shot-with-menus");
}

std::optional<Raster> BrowserSession::pageShot() const {
    return capture("page-shot");
}

void BrowserSession::click(int x, int y) {
    // The game's y is turned top-down: with height 500, y = 0 becomes 499.
    ask("click " + std::to_string(x) + " " + std::to_string(layout().height - 1 - y) + " 0");
}

void BrowserSession::clickCells(const std::vector<std::pair<int, int>>& cells) {
    std::string command = "clicks";
    for (const auto& [column, row] : cells) {
        // Each cell is clicked at its centre, found by integer halving, and the same flip of y is
        // applied.
        const PixelBox cell = layout().boardCell(column, row);
        command += " " + std::to_string((cell.x0 + cell.x1) / 2) + " " +
                   std::to_string(layout().height - 1 - (cell.y0 + cell.y1) / 2);
    }
    ask(command);
}

void BrowserSession::tapKey(unsigned long keysym, bool shifted) {
    // The shift state is sent as 1 or 0 after the key's name.
    ask("key " + keyName(keysym) + (shifted ? " 1" : " 0"));
}

::testing::AssertionResult BrowserSession::tap(int x, int y) {
    return asked("tap " + std::to_string(x) + " " + std::to_string(layout().height - 1 - y),
                 "a tap on the canvas");
}

::testing::AssertionResult BrowserSession::longPress(int x, int y) {
    return asked("press " + std::to_string(x) + " " + std::to_string(layout().height - 1 - y),
                 "a long press on the canvas");
}

// As in the window session: near the bottom-left corner, over the left column.
::testing::AssertionResult BrowserSession::openMenu() {
    // With height 500 the point is x 3 and y 395 from the top.
    return asked("menu-open 3 " + std::to_string(layout().height - 105), "the menu did not open");
}

::testing::AssertionResult BrowserSession::choose(const MenuChoice& choice) {
    // A failure to open is returned as it is, and nothing is chosen.
    if (auto opened = openMenu(); !opened) {
        return opened;
    }
    return pick(choice, "mouse");
}

::testing::AssertionResult BrowserSession::openSubmenu(int row) {
    return asked("menu-submenu " + std::to_string(row), "no submenu opened");
}

::testing::AssertionResult BrowserSession::tapInMenu(const MenuChoice& choice) {
    return pick(choice, "touch");
}

::testing::AssertionResult BrowserSession::pick(const MenuChoice& choice, const std::string& by) {
    // The driver answers with the label of the entry it chose. Comparing that label catches a row
    // that holds another entry.
    const std::optional<std::string> label = ask("menu-choose " + std::to_string(choice.row) + " " +
                                                 std::to_string(choice.subRow) + " " + by);
    if (!label) {
        return failure(std::string("choosing \"") + choice.label + "\": " + lastError_, nullptr, "",
                       shotWithMenus());
    }
    if (*label != choice.label) {
        return failure(std::string("the menu's entry there is \"") + *label + "\", not \"" +
                           choice.label + "\"",
                       nullptr, "", shotWithMenus());
    }
    return ::testing::AssertionSuccess();
}

int BrowserSession::openMenus() const {
    const std::optional<std::string> count = ask("menus");
    // -1 marks a failed ask, as distinct from zero menus. stoi throws on an answer that is not a
    // number.
    return count ? std::stoi(*count) : -1;
}

std::string BrowserSession::menuPlace() const {
    return ask("menu-place").value_or("");
}

::testing::AssertionResult BrowserSession::closeMenu() {
    return asked("menu-close", "the menu did not close");
}

std::optional<ExitStatus> BrowserSession::waitForExit(std::chrono::milliseconds limit) {
    std::optional<ExitStatus> status;
    // Asks "ended" until the answer is something other than "running", and reads that answer as
    // the exit code. When the limit passes first, the result stays empty.
    pollUntil(
        [&] {
            const std::optional<std::string> ended = ask("ended");
            if (ended && *ended != "running") {
                status = ExitStatus{true, std::stoi(*ended)};
            }
            return status.has_value();
        },
        limit);
    return status;
}

bool BrowserSession::running() const {
    // A failed ask gives nullopt, which is not "running", so it counts as ended.
    return ask("ended") == std::optional<std::string>("running");
}

std::string BrowserSession::output() const {
    // The driver's answer to sync is awaited before the output file it writes is read.
    ask("sync");
    return readOutput(folder_.path() / "output.txt");
}

std::string BrowserSession::canvasPlace() const {
    return ask("canvas").value_or("");
}

std::string BrowserSession::title() const {
    return ask("title").value_or("");
}

::testing::AssertionResult BrowserSession::restart() {
    return asked("restart", "playing again from the ended page");
}

std::string BrowserSession::said() const {
    return ask("said").value_or("");
}

std::string BrowserSession::focused() const {
    return ask("focused").value_or("");
}

std::string BrowserSession::accessibilityTree() const {
    return ask("ax").value_or("");
}

int BrowserSession::pointerEvents() const {
    const std::optional<std::string> count = ask("pointer-events");
    // As in openMenus, -1 means the driver gave no answer.
    return count ? std::stoi(*count) : -1;
}

std::string BrowserSession::inputSeen() const {
    return ask("input-seen").value_or("");
}

std::string BrowserSession::controls() const {
    return ask("controls").value_or("");
}

std::optional<std::string> BrowserSession::activate(const std::string& name) {
    return ask("activate " + name);
}

std::string BrowserSession::readout() const {
    return ask("readout").value_or("");
}

int BrowserSession::scrolled() const {
    const std::optional<std::string> pixels = ask("scrolled");
    // -1 when there is no answer, so it never reads as a scroll of zero.
    return pixels ? std::stoi(*pixels) : -1;
}

int BrowserSession::pageErrors() const {
    const std::optional<std::string> count = ask("errors");
    // -1 when there is no answer; otherwise it is the page's count of errors.
    return count ? std::stoi(*count) : -1;
}

}  // namespace e2e
