// The game as a user installs it (cmake --install, or the Debian package),
// started through its launcher, which VIDA_LAUNCHER names.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "child_process.h"
#include "screen_checks.h"
#include "temp_dir.h"
#include "window_session.h"

namespace e2e {
namespace {

using std::chrono::seconds;

std::filesystem::path launcher() {
    const char* path = std::getenv("VIDA_LAUNCHER");
    return path == nullptr ? std::filesystem::path() : std::filesystem::path(path);
}

// A local display number nobody serves.
std::string unservedDisplay() {
    int number = 900;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
        ++number;
    }
    return ":" + std::to_string(number);
}

class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_regular_file(launcher()))
            << "VIDA_LAUNCHER should name the installed launcher; it is \"" << launcher().string()
            << "\"";
    }
};

// The game reads its pictures from the working directory; the session's own
// folder holds none, so the picture on the menu shows the launcher found the
// installed ones.
TEST_F(InstalledGame, StartsFromAnyFolderWithItsPicturesAndLeavesWithStatusZero) {
    const auto emptyCell = GamePictures::fromAssets().picture("E.bmp");
    ASSERT_TRUE(emptyCell) << "E.bmp is missing from the assets or not a 24-bit BMP";

    GameCommand installed;
    installed.argv = {launcher().string()};
    WindowSession game(GamePictures{}, installed);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor(mainMenuScreen(game.layout(), emptyCell)));

    game.tapKey(XK_s);
    ASSERT_TRUE(game.waitFor(exitScreen(game.layout())));
    const auto status = game.waitForExit(seconds(40));
    ASSERT_TRUE(status) << "the game was still running 40 s after S";
    EXPECT_TRUE(status->exited && status->code == 0) << describe(*status);
    EXPECT_EQ(game.output(), "") << "the game could not read all its pictures";
}

TEST_F(InstalledGame, SaysPlainlyWhenThereIsNoDisplay) {
    // The same line as scripts/play gives, naming the installed command.
    const std::string xvfbRun = "xvfb-run -s '-screen 0 800x600x24' vida-do-lumo\n";
    const std::string display = unservedDisplay();
    const struct {
        std::string environment;
        std::string line;
    } cases[] = {
        {"DISPLAY=",
         "vida-do-lumo: no display (DISPLAY is not set): run it from a desktop session, or in a "
         "virtual one (Debian package xvfb) with: " +
             xvfbRun},
        {"DISPLAY=" + display, "vida-do-lumo: no X server answers on display " + display +
                                   ": start one, or use (Debian package xvfb): " + xvfbRun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        TempDir folder;
        LaunchPlan plan;
        plan.argv = {launcher().string()};
        plan.workDir = folder.path();
        plan.extraEnv = {c.environment};
        plan.stdoutFile = folder.path() / "stdout.txt";
        plan.stderrFile = folder.path() / "stderr.txt";
        ChildProcess child(plan);
        const auto status = child.waitForExit(seconds(30));
        ASSERT_TRUE(status) << "the launcher did not end";
        EXPECT_TRUE(status->exited && status->code == 1) << describe(*status);
        EXPECT_EQ(readOutput(plan.stderrFile), c.line);
        EXPECT_EQ(readOutput(plan.stdoutFile), "");
    }
}

}  // namespace
}  // namespace e2e
