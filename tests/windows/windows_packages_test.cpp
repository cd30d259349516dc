// The zip and the installer that scripts/package makes, as a player on Windows
// uses them, under Wine: unpacked or installed, then started.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "child_process.h"
#include "sapi_record.h"
#include "screen_checks.h"
#include "temp_dir.h"
#include "window_session.h"
#include "wine_prefix.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

const Layout LAYOUT{500, 500};
const std::string PACKAGE = "vida-do-lumo-" VIDA_VERSION "-win64";
const fs::path PACKAGES_DIR = VIDA_WINDOWS_PACKAGES_DIR;

// The files under a folder, as paths relative to it.
std::set<std::string> filesUnder(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.insert(fs::relative(entry.path(), folder).generic_string());
        }
    }
    return files;
}

// Every file and folder of the prefix that names the game, or lies in one
// that does.
std::set<std::string> traces(const fs::path& driveC) {
    std::set<std::string> found;
    for (const auto& entry :
         fs::recursive_directory_iterator(driveC, fs::directory_options::skip_permission_denied)) {
        const std::string path = fs::relative(entry.path(), driveC).generic_string();
        if (path.find("Vida do Lumo") != std::string::npos ||
            path.find("vida-do-lumo") != std::string::npos) {
            found.insert(path);
        }
    }
    return found;
}

// Every key of the machine's registry under Software that names the game or
// its publisher ("A equipa do Vida do Lumo"), as Wine's file writes keys:
// "[Software\\A equipa do Vida do Lumo\\Vida do Lumo] 1700000000".
std::set<std::string> registryTraces(const WinePrefix& wine) {
    std::ifstream registry(wine.machineRegistry());
    std::set<std::string> found;
    for (std::string line; std::getline(registry, line);) {
        if (line.rfind(R"([Software\\)", 0) == 0 &&
            line.find("Vida do Lumo") != std::string::npos) {
            found.insert(line.substr(0, line.find(']') + 1));
        }
    }
    return found;
}

// Whether a file holds the text in UTF-16, as a shortcut keeps its
// arguments.
bool holdsWide(const fs::path& file, const std::string& text) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string wide;
    for (const char c : text) {
        wide += c;
        wide += '\0';
    }
    return bytes.find(wide) != std::string::npos;
}

::testing::AssertionResult showsTheMainMenu(GameSession& game) {
    if (auto started = game.start(); !started) {
        return started;
    }
    return game.waitFor(mainMenuScreen(LAYOUT, GamePictures::fromAssets().picture("E.bmp")));
}

const std::set<std::string> GAME_FILES = {
    "E.bmp", "LEIA-ME.txt", "LICENSE.txt",     "LICENSE-freeglut.txt",
    "O.bmp", "X.bmp",       "vida-do-lumo.exe"};

TEST(WindowsZip, UnpackedAnywhereTheProgramFindsItsPictures) {
    TempDir folder;
    LaunchPlan unzip;
    unzip.argv = {"unzip", "-q", (PACKAGES_DIR / (PACKAGE + ".zip")).string(), "-d",
                  folder.path().string()};
    const auto unzipped = ChildProcess(unzip).waitForExit(seconds(60));
    ASSERT_TRUE(unzipped && unzipped->exited && unzipped->code == 0) << "unzip failed";
    const fs::path unpacked = folder.path() / PACKAGE;
    ASSERT_EQ(filesUnder(folder.path()).size(), GAME_FILES.size()) << "one folder, nothing else";
    ASSERT_EQ(filesUnder(unpacked), GAME_FILES);

    WinePrefix wine;
    WindowSession game(GamePictures{},
                       wine.command({(unpacked / "vida-do-lumo.exe").string()}, unpacked));
    EXPECT_TRUE(showsTheMainMenu(game));
}

TEST(WindowsInstaller, InstallsSilentlyStartsFromItsShortcutAndUninstallsLeavingNothing) {
    WinePrefix wine;
    const auto installed =
        wine.run({(PACKAGES_DIR / (PACKAGE + "-setup.exe")).string(), "/S"}, seconds(120));
    ASSERT_TRUE(installed && installed->exited && installed->code == 0) << "the installer failed";
    // An installer that cannot run may still return 0: judge by the files.
    const fs::path folder = wine.driveC() / "Program Files" / "Vida do Lumo";
    std::set<std::string> expected = GAME_FILES;
    expected.insert("Uninstall.exe");
    ASSERT_EQ(filesUnder(folder), expected);
    const std::string shortcuts =
        "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Vida do Lumo\\";
    const fs::path shortcutsFolder = wine.driveC() / "ProgramData" / "Microsoft" / "Windows" /
                                     "Start Menu" / "Programs" / "Vida do Lumo";
    // One to play, one to play with speech, which alone says --falar, and
    // the uninstaller's.
    ASSERT_EQ(
        filesUnder(shortcutsFolder),
        (std::set<std::string>{"Vida do Lumo.lnk", "Vida do Lumo (com voz).lnk", "Uninstall.lnk"}));
    EXPECT_FALSE(holdsWide(shortcutsFolder / "Vida do Lumo.lnk", "--falar"));
    EXPECT_TRUE(holdsWide(shortcutsFolder / "Vida do Lumo (com voz).lnk", "--falar"));
    // The game's key under its publisher's, and its entry among the
    // installed programs.
    EXPECT_EQ(registryTraces(wine),
              (std::set<std::string>{
                  R"([Software\\A equipa do Vida do Lumo\\Vida do Lumo])",
                  R"([Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vida do Lumo])"}));

    {
        // Started from an empty folder: the pictures show only if the shortcut
        // sets the working folder to the installed program's.
        WindowSession game(GamePictures{},
                           wine.command({"start", "/wait", shortcuts + "Vida do Lumo.lnk"}));
        EXPECT_TRUE(showsTheMainMenu(game));
    }
    {
        // The second starts the game asking for SAPI's voice.
        WindowSession game(GamePictures{},
                           recordingSapi(wine.command(
                               {"start", "/wait", shortcuts + "Vida do Lumo (com voz).lnk"})));
        EXPECT_TRUE(showsTheMainMenu(game));
        EXPECT_EQ(voiceObjectsAsked(splitErrors(game.errors()).wine), 2u);
    }
    // Windows keeps a running program's files from being removed.
    wine.endAll();

    const auto uninstalled =
        wine.run({"C:\\Program Files\\Vida do Lumo\\Uninstall.exe", "/S"}, seconds(120));
    ASSERT_TRUE(uninstalled && uninstalled->exited && uninstalled->code == 0)
        << "the uninstaller failed";
    EXPECT_EQ(traces(wine.driveC()), std::set<std::string>{});
    EXPECT_EQ(registryTraces(wine), std::set<std::string>{});
}

}  // namespace
}  // namespace e2e
