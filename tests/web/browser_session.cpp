#include "browser_session.h"

#include <X11/keysym.h>

#include <fstream>
#include <iterator>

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
    return std::string(1, static_cast<char>(keysym));
}

}  // namespace

BrowserSession::BrowserSession(BrowserPage page, GamePictures pictures)
    : GameSession(std::move(pictures)), page_(std::move(page)) {}

BrowserSession::~BrowserSession() = default;

::testing::AssertionResult BrowserSession::start() {
    LaunchPlan plan;
    plan.argv = {"node",
                 VIDA_BROWSER_DRIVER,
                 page_.file.string(),
                 page_.served ? "http" : "file",
                 std::to_string(page_.width),
                 std::to_string(page_.height),
                 page_.touch ? "touch" : "mouse",
                 (folder_.path() / "output.txt").string()};
    plan.workDir = folder_.path();
    plan.stdinPipe = true;
    plan.stdoutPipe = true;
    plan.stderrFile = folder_.path() / "driver.log";
    driver_ = std::make_unique<ChildProcess>(plan);
    const std::optional<std::string> ready = driver_->readLine(ANSWER_PATIENCE);
    if (ready != "ready") {
        return failure("the browser did not open " + page_.file.string() +
                           "; its driver wrote: " + readOutput(plan.stderrFile),
                       nullptr, "", std::nullopt);
    }
    // The first frame comes after the program has started in the page.
    const bool drawn = pollUntil([this] {
        const std::optional<Raster> seen = shot();
        return seen && isNear(seen->at(0, 0), colours::BACKGROUND, colours::TOLERANCE);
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
    if (answer->rfind("ok", 0) != 0) {
        lastError_ = "\"" + command + "\": " + *answer;
        return std::nullopt;
    }
    return answer->size() > 3 ? answer->substr(3) : "";
}

::testing::AssertionResult BrowserSession::asked(const std::string& command,
                                                 const std::string& what) {
    if (!ask(command)) {
        return failure(what + ": " + lastError_, nullptr, "", shotWithMenus());
    }
    return ::testing::AssertionSuccess();
}

// The canvas keeps the size the game asked for its window.
Layout BrowserSession::layout() const {
    return Layout{500, 500};
}

std::optional<Raster> BrowserSession::capture(const std::string& command) const {
    const std::filesystem::path file =
        folder_.path() / ("shot" + std::to_string(shots_++) + ".png");
    if (!ask(command + " " + file.string())) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    const Bytes content{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);
    return decodePicture(content);
}

std::optional<Raster> BrowserSession::shot() const {
    return capture("shot");
}

std::optional<Raster> BrowserSession::shotWithMenus() const {
    return capture("shot-with-menus");
}

std::optional<Raster> BrowserSession::pageShot() const {
    return capture("page-shot");
}

void BrowserSession::click(int x, int y) {
    ask("click " + std::to_string(x) + " " + std::to_string(layout().height - 1 - y) + " 0");
}

void BrowserSession::clickCells(const std::vector<std::pair<int, int>>& cells) {
    std::string command = "clicks";
    for (const auto& [column, row] : cells) {
        const PixelBox cell = layout().boardCell(column, row);
        command += " " + std::to_string((cell.x0 + cell.x1) / 2) + " " +
                   std::to_string(layout().height - 1 - (cell.y0 + cell.y1) / 2);
    }
    ask(command);
}

void BrowserSession::tapKey(unsigned long keysym, bool shifted) {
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
    return asked("menu-open 3 " + std::to_string(layout().height - 105), "the menu did not open");
}

::testing::AssertionResult BrowserSession::choose(const MenuChoice& choice) {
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
    return ask("ended") == std::optional<std::string>("running");
}

std::string BrowserSession::output() const {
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
    return count ? std::stoi(*count) : -1;
}

int BrowserSession::scrolled() const {
    const std::optional<std::string> pixels = ask("scrolled");
    return pixels ? std::stoi(*pixels) : -1;
}

int BrowserSession::pageErrors() const {
    const std::optional<std::string> count = ask("errors");
    return count ? std::stoi(*count) : -1;
}

}  // namespace e2e
