// The arm64 program of the arm64 package, played on this machine under
// qemu-user: Debian's qemu-aarch64-static runs it with the arm64 libraries
// installed through multiarch, in a window on an X server of the test's own.
// VIDA_ARM64_ROOT names the folder the package's files were unpacked into,
// VIDA_QEMU the emulator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "new_player.h"
#include "screen_checks.h"
#include "window_session.h"

namespace e2e {
namespace {

std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

class Arm64Game : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_regular_file(program()))
            << "VIDA_ARM64_ROOT should name the unpacked arm64 package; it holds no " << program();
        ASSERT_TRUE(std::filesystem::is_regular_file(fromEnvironment("VIDA_QEMU")))
            << "VIDA_QEMU should name qemu-aarch64-static";
    }

    static std::filesystem::path root() { return fromEnvironment("VIDA_ARM64_ROOT"); }
    static std::filesystem::path program() {
        return root() / "usr/lib/games/vida-do-lumo/vida-do-lumo";
    }

    // As the launcher starts it: from the installed pictures' folder.
    static GameCommand underEmulation() {
        GameCommand command;
        command.argv = {fromEnvironment("VIDA_QEMU").string(), program().string()};
        command.workDir = root() / "usr/share/games/vida-do-lumo";
        return command;
    }

    const std::optional<Raster> emptyCell = GamePictures::fromAssets().picture("E.bmp");
};

TEST_F(Arm64Game, ShowsTheMainMenuPixelForPixelAsTheGameBuiltHere) {
    WindowSession native;
    ASSERT_TRUE(native.start());
    ASSERT_TRUE(native.waitFor(mainMenuScreen(native.layout(), emptyCell)));
    const auto reference = native.shot();
    ASSERT_TRUE(reference);

    WindowSession emulated(GamePictures{}, underEmulation());
    ASSERT_TRUE(emulated.start());
    // The first frame under emulation waits for arm64's Mesa to compile its
    // shaders, itself emulated: on a machine busy with the other tests, it has
    // been seen to take longer than the patience of a native window.
    EXPECT_TRUE(emulated.waitFor(
        sameAs("the main menu of the game built here", {0, 0, reference->width(), reference->height()},
               *reference),
        3 * PATIENCE));
    EXPECT_EQ(emulated.output(), "") << "the arm64 game could not read all its pictures";
}

TEST_F(Arm64Game, PlaysAGameOfTwoToItsBannerThenOneAgainstTheComputer) {
    WindowSession game(GamePictures{}, underEmulation());
    ASSERT_TRUE(game.start());
    ASSERT_NO_FATAL_FAILURE(playAsANewPlayer(game, emptyCell));
}

}  // namespace
}  // namespace e2e
