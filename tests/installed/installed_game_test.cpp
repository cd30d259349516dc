// The game as a user installs it (cmake --install, or the Debian package),
// started through its launcher, which VIDA_LAUNCHER names.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "new_player.h"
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

// The launcher run in an empty folder of its own, with one more setting in its
// environment, as far as its end: its status and what it wrote.
struct LauncherRun {
    std::optional<ExitStatus> status;
    std::string out;
    std::string err;
};

LauncherRun runLauncher(std::vector<std::string> arguments, const std::string& environment) {
    TempDir folder;
    LaunchPlan plan;
    plan.argv = {launcher().string()};
    plan.argv.insert(plan.argv.end(), arguments.begin(), arguments.end());
    plan.workDir = folder.path();
    plan.extraEnv = {environment};
    plan.stdoutFile = folder.path() / "stdout.txt";
    plan.stderrFile = folder.path() / "stderr.txt";
    ChildProcess child(plan);
    LauncherRun run;
    run.status = child.waitForExit(seconds(30));
    run.out = readOutput(plan.stdoutFile);
    run.err = readOutput(plan.stderrFile);
    return run;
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

TEST_F(InstalledGame, PlaysAGameOfTwoToItsBannerThenOneAgainstTheComputer) {
    GameCommand installed;
    installed.argv = {launcher().string()};
    WindowSession game(GamePictures{}, installed);
    ASSERT_TRUE(game.start());
    ASSERT_NO_FATAL_FAILURE(playAsANewPlayer(game, GamePictures::fromAssets().picture("E.bmp")));
}

// Asked what it is, the launcher answers without a display and ends well.
TEST_F(InstalledGame, AnswersHelpAndVersionWithoutADisplay) {
    const struct {
        std::string option;
        std::string firstLine;
        std::string lastLine;
    } cases[] = {
        {"--help", "Usage: vida-do-lumo [--falar] | --help | --version",
         "Manual: man 6 vida-do-lumo"},
        {"--version", "vida-do-lumo " VIDA_VERSION, "vida-do-lumo " VIDA_VERSION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const LauncherRun run = runLauncher({c.option}, "DISPLAY=");
        ASSERT_TRUE(run.status) << "the launcher did not end";
        EXPECT_TRUE(run.status->exited && run.status->code == 0) << describe(*run.status);
        const std::string& said = run.out;
        ASSERT_FALSE(said.empty());
        ASSERT_EQ(said.back(), '\n') << said;
        const std::string lines = said.substr(0, said.size() - 1);
        EXPECT_EQ(lines.substr(0, lines.find('\n')), c.firstLine) << said;
        EXPECT_EQ(lines.substr(lines.rfind('\n') + 1), c.lastLine) << said;
        EXPECT_EQ(run.err, "");
    }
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
        const LauncherRun run = runLauncher({}, c.environment);
        ASSERT_TRUE(run.status) << "the launcher did not end";
        EXPECT_TRUE(run.status->exited && run.status->code == 1) << describe(*run.status);
        EXPECT_EQ(run.err, c.line);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace e2e
