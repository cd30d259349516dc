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
#include "polling.h"
#include "screen_checks.h"
#include "speech_dispatcher.h"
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

// The board's cells as the cursor's read-out names them.
const char* const CELL_NAMES[] = {
    "canto superior esquerdo",
    "em cima",
    "canto superior direito",
    "à esquerda",
    "centro",
    "à direita",
    "canto inferior esquerdo",
    "em baixo",
    "canto inferior direito",
};

// "centro, livre.", "em cima, Jogador B.": a cursor's read-out, which a
// refusal ("Ocupada: centro, Jogador B.") is not.
bool isCursorReadout(const std::string& text) {
    for (const char* name : CELL_NAMES) {
        if (text.rfind(std::string(name) + ", ", 0) == 0) {
            return true;
        }
    }
    return false;
}

// The cursor's read-outs at the "text" priority, which the server cuts short
// with whatever comes next; all else at "message", which it never cuts. At
// least one of each is expected.
::testing::AssertionResult prioritiesFollowTheRules(const std::vector<Heard>& heard) {
    int readouts = 0;
    int others = 0;
    std::string wrong;
    for (const Heard& message : heard) {
        const bool readout = isCursorReadout(message.text);
        (readout ? readouts : others) += 1;
        if (message.priority != (readout ? "TEXT" : "MESSAGE")) {
            wrong += "\n  " + message.priority + ": " + message.text;
        }
    }
    if (!wrong.empty() || readouts == 0 || others == 0) {
        return ::testing::AssertionFailure() << readouts << " read-outs and " << others
                                             << " other sentences; at the wrong priority:" << wrong;
    }
    return ::testing::AssertionSuccess();
}

// Seven arrows, from the first that shows the cursor on the centre to the
// bottom left cell, and what each should have said; then Enter's mark there.
const unsigned long SEVEN_ARROWS[] = {XK_Right, XK_Right, XK_Up,  XK_Left,
                                      XK_Left,  XK_Down,  XK_Down};
const std::vector<std::string> SEVEN_READOUTS = {
    "centro, livre.",
    "à direita, livre.",
    "canto superior direito, livre.",
    "em cima, livre.",
    "canto superior esquerdo, livre.",
    "à esquerda, livre.",
    "canto inferior esquerdo, livre.",
};
const std::string MARK_AFTER_THEM = "Jogador A: canto inferior esquerdo.";

// A game of two started by '1', the seven arrows pressed as fast as the
// keyboard sends them, and Enter.
::testing::AssertionResult startsAndPressesSevenArrowsAndEnter(WindowSession& game) {
    if (!game.start() || !game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp")))) {
        return ::testing::AssertionFailure() << "no main menu";
    }
    game.tapKey(XK_1);
    if (!game.waitFor(gameFrame(LAYOUT))) {
        return ::testing::AssertionFailure() << "no game";
    }
    for (const unsigned long arrow : SEVEN_ARROWS) {
        game.tapKey(arrow);
    }
    game.tapKey(XK_Return);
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
                                        "Jogador X Jogador. Novo jogo: começa o Jogador A.",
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
    EXPECT_TRUE(prioritiesFollowTheRules(server.heard()));
    EXPECT_EQ(game.errors(), "");
}

TEST(Speech, QuickArrowsGoAsTextWhichTheServerCutsShortAndTheMarkAsAMessage) {
    SpeechServer server;
    WindowSession game(
        GamePictures::fromAssets(),
        GameCommand{{VIDA_GAME_PATH, "--falar"}, {"SPEECHD_ADDRESS=" + server.address()}, {}});
    ASSERT_TRUE(startsAndPressesSevenArrowsAndEnter(game));
    ASSERT_TRUE(pollUntil([&] {
        return static_cast<bool>(saidInOrder(server.spoken(), {MARK_AFTER_THEM}));
    })) << ::testing::PrintToString(server.spoken());

    std::vector<Heard> expected;
    for (const std::string& readout : SEVEN_READOUTS) {
        expected.push_back({readout, "TEXT"});
    }
    expected.push_back({MARK_AFTER_THEM, "MESSAGE"});
    const std::vector<Heard> heard = server.heard();
    ASSERT_GE(heard.size(), expected.size());
    EXPECT_EQ(std::vector<Heard>(heard.end() - static_cast<long>(expected.size()), heard.end()),
              expected);
    EXPECT_EQ(game.errors(), "");
}

// Debian's own server, where it is installed: what the game sends is what the
// server queues, each sentence at its priority.
TEST(Speech, TheRealSpeechDispatcherQueuesTheGamesSentencesAtTheirPriorities) {
    const auto program = SpeechDispatcher::program();
    if (!program) {
        GTEST_SKIP() << "speech-dispatcher is not installed";
    }
    SpeechDispatcher server(*program);
    WindowSession game(
        GamePictures::fromAssets(),
        GameCommand{{VIDA_GAME_PATH, "--falar"}, {"SPEECHD_ADDRESS=" + server.address()}, {}});
    const auto texts = [&] {
        std::vector<std::string> all;
        for (const Heard& message : server.queued()) {
            all.push_back(message.text);
        }
        return all;
    };
    ASSERT_TRUE(startsAndPressesSevenArrowsAndEnter(game));
    ASSERT_TRUE(pollUntil([&] {
        return static_cast<bool>(saidInOrder(texts(), {MARK_AFTER_THEM}));
    })) << server.log();
    game.tapKey(XK_s);
    ASSERT_TRUE(game.waitForExit(seconds(30)));
    const std::string farewell = "Aguarde, o Vida do Lumo está a encerrar. Até à próxima!";
    ASSERT_TRUE(pollUntil([&] { return static_cast<bool>(saidInOrder(texts(), {farewell})); }))
        << server.log();

    std::vector<std::string> expected = {
        "Jogador X Jogador. Novo jogo: começa o Jogador A."};
    expected.insert(expected.end(), SEVEN_READOUTS.begin(), SEVEN_READOUTS.end());
    expected.push_back(MARK_AFTER_THEM);
    expected.push_back(farewell);
    EXPECT_TRUE(saidInOrder(texts(), expected));
    EXPECT_TRUE(prioritiesFollowTheRules(server.queued()));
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
