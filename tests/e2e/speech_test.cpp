// The game speaks for itself on the Linux desktop, through speech-dispatcher,
// when the player asks for it: here against a server of the test's own that
// keeps what it is asked to say.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "game_probes.h"
#include "screen_checks.h"
#include "speech_server.h"
#include "window_session.h"

namespace e2e {
namespace {

using std::chrono::seconds;

const Layout LAYOUT{500, 500};

// The sentences in the order given, each found after the one before; the
// first missing one is named.
::testing::AssertionResult saidInOrder(const std::vector<std::string>& spoken,
                                       const std::vector<std::string>& expected) {
    auto from = spoken.begin();
    for (const std::string& sentence : expected) {
        from = std::find(from, spoken.end(), sentence);
        if (from == spoken.end()) {
            std::string all;
            for (const std::string& s : spoken) {
                all += "\n  " + s;
            }
            return ::testing::AssertionFailure()
                   << "\"" << sentence << "\" was not said in its place; the server heard:" << all;
        }
        ++from;
    }
    return ::testing::AssertionSuccess();
}

TEST(Speech, WithFalarAGameIsSaidToSpeechDispatcherInOrderInPortuguese) {
    SpeechServer server;
    WindowSession game(
        GamePictures::fromAssets(),
        GameCommand{{VIDA_GAME_PATH, "--falar"}, {"SPEECHD_ADDRESS=" + server.address()}, {}});
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"))));
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(gameFrame(LAYOUT)));
    ASSERT_TRUE(playsTwoPlayerGameToAWinByKeys(game, Style::Pictures));
    game.tapKey(XK_s);
    ASSERT_TRUE(game.waitForExit(seconds(30)));

    const std::vector<std::string> commands = server.commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SET SELF LANGUAGE PT"), commands.end());
    const std::vector<std::string> spoken = server.spoken();
    ASSERT_FALSE(spoken.empty());
    EXPECT_EQ(spoken.front().rfind("Vida do Lumo. Escolha: 1, Jogador X Jogador", 0), 0u)
        << spoken.front();
    EXPECT_TRUE(saidInOrder(spoken, {
                                        "VIDA : Jogador X Jogador. Novo jogo: começa o Jogador A.",
                                        "centro, livre.",
                                        "canto inferior esquerdo, livre.",
                                        "Jogador A: canto inferior esquerdo.",
                                        "Jogador B: centro.",
                                        "Jogador A: à esquerda.",
                                        "Jogador B: canto superior direito.",
                                        "Jogador A: canto superior esquerdo.",
                                        "Jogador A: GANHOU O VIDA!! N para jogar outra vez.",
                                        "Aguarde, o Vida do Lumo está a encerrar. Até à próxima!",
                                    }));
    EXPECT_EQ(game.errors(), "");
}

TEST(Speech, WithoutAServerTheGamePlaysOnSilentlyAndSaysWhyOnce) {
    TempDir nowhere;
    WindowSession game(GamePictures::fromAssets(),
                       GameCommand{{},
                                   {"VIDA_FALAR=1", "SPEECHD_ADDRESS=unix_socket:" +
                                                        (nowhere.path() / "none.sock").string()},
                                   {}});
    ASSERT_TRUE(game.start());
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(gameFrame(LAYOUT)));
    EXPECT_TRUE(playsTwoPlayerGame(game, Style::Pictures));
    const std::string errors = game.errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("vida-do-lumo: sem voz: "), std::string::npos) << errors;
    EXPECT_EQ(game.output(), "");
}

}  // namespace
}  // namespace e2e
