// What the desktop game says, and what cuts what, as the system's voice gets
// it: the narrator and the spoken output over a recording voice, which keeps
// what a real one would still have to say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "announcement_output.h"
#include "announcements.h"
#include "board.h"
#include "board_cursor.h"
#include "case_name.h"
#include "game_state.h"
#include "narrator.h"
#include "recording_voice.h"
#include "speech_request.h"

namespace {

using Queue = std::vector<Queued>;

// An event is something that happened in the game and a readout is the cursor's description. The
// tests below show that a readout is dropped when newer speech comes, while events stay queued in
// order.
Queued event(const std::string& sentence) {
    return {sentence, Utterance::Event};
}

Queued readout(const std::string& sentence) {
    return {sentence, Utterance::Readout};
}

// The game started with --falar, in a game of two players that has just been
// said, and a voice that has said nothing yet.
class SpokenOutput : public ::testing::Test {
protected:
    // VIDA_FALAR is cleared so that only the --falar argument asks for speech.
    void SetUp() override {
        unsetenv("VIDA_FALAR");
        resetGameState();
        forgetWhatWasSaid();
        // Prepared before the output is opened, so that the recording voice is the one it opens.
        recording_voice::prepare(true);
        openWith({"vida-do-lumo", "--falar"});
        // A two-player game is started and announced, so each test's queue begins with the
        // new-game event.
        screen = SCREEN_TWO_PLAYERS;
        gameMode = MODE_TWO_PLAYERS;
        startNewGame(MARK_A);
        sayNewGame(MARK_A);
        sayShown();
    }

    // The arguments are taken by value so the strings outlive argv, which holds writable pointers
    // into them, as a real main's argv does. No null pointer ends argv; the count goes in argc.
    static void openWith(std::vector<std::string> arguments) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        openAnnouncementOutput(static_cast<int>(argv.size()), argv.data());
    }

    // The sentence a readout of the current cursor cell should be, built from its column, row and
    // mark.
    static std::string cursorCell() {
        return cursorSentence(cursorCol, cursorRow, board[cursorCol][cursorRow]);
    }

    static void arrow(int dCol, int dRow) {
        moveCursor(dCol, dRow);
        sayCursor();
    }

    // A mark placed and its frame shown.
    static void mark(int col, int row) {
        placeMark(col, row);
        sayWhatTheBoardShows();
        sayShown();
    }
};

// The first of the seven arrows moves by zero, but it still reads the cell out.
TEST_F(SpokenOutput, QuickArrowsLeaveOnlyTheLastReadOutToBeSpoken) {
    const Queue before = recording_voice::queue();
    for (const auto& [dCol, dRow] :
         {std::pair{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {-1, 0}, {0, -1}, {0, -1}}) {
        arrow(dCol, dRow);
    }
    Queue expected = before;
    // Of the seven readouts, only the last is still queued after what setup left.
    expected.push_back(readout(cursorCell()));
    EXPECT_EQ(recording_voice::queue(), expected);
    EXPECT_EQ(recording_voice::sentencesGiven(), 8) << "the new game and seven read-outs";
}

// The arrow before the mark is cut by the mark's event. Of the two readouts after the mark, only
// the later one stays.
TEST_F(SpokenOutput, WhatHappensCutsTheReadOutAndIsNeverCutItself) {
    arrow(0, 0);
    mark(1, 1);
    const std::string firstMark = markSentence(MARK_A, 1, 1);
    arrow(1, 0);
    arrow(0, 1);
    const std::string lastReadout = cursorCell();
    EXPECT_EQ(recording_voice::queue(), (Queue{event(newGameSentence(MODE_TWO_PLAYERS, MARK_A)),
                                               event(firstMark), readout(lastReadout)}));

    // The player is set by hand so the second mark is placed as B's.
    currentPlayer = MARK_B;
    moveMade = 0;
    mark(2, 2);
    // The exit screen with no mode makes sayScreen queue the farewell.
    screen = SCREEN_EXIT;
    gameMode = MODE_NONE;
    sayScreen();
    // The last readout is gone, while all four events remain in the order they happened.
    EXPECT_EQ(recording_voice::queue(),
              (Queue{event(newGameSentence(MODE_TWO_PLAYERS, MARK_A)), event(firstMark),
                     event(markSentence(MARK_B, 2, 2)), event(farewellSentence())}));
}

// What SetUp said is forgotten, and the voice is prepared to fail on opening with a reason that
// spans three lines.
TEST_F(SpokenOutput, AReasonOverSeveralLinesIsToldInOneAndTheGamePlaysOnSilently) {
    forgetWhatWasSaid();
    recording_voice::prepare(false,
                             "Autospawn failed: Mismatch in socket names.\n"
                             "The server is configured\n\tto use another.\n");
    ::testing::internal::CaptureStderr();
    openWith({"vida-do-lumo", "--falar"});
    arrow(0, 0);
    mark(1, 1);
    // The newlines and the tab in the reason become single spaces in one message. The message is
    // prefixed with the program's name and "sem voz".
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "vida-do-lumo: sem voz: Autospawn failed: Mismatch in socket names. The server is "
              "configured to use another.; o jogo continua em silêncio\n");
    // Once the voice has failed to open, nothing is queued for the arrow or the mark.
    EXPECT_TRUE(recording_voice::queue().empty());
}

TEST_F(SpokenOutput, AVoiceThatFailsIsToldOnceAndGivenNothingMore) {
    forgetWhatWasSaid();
    // The voice opens but is set up to fail, with a two-line reason. The comment on the count
    // below places the failure at the second sentence.
    recording_voice::prepare(true, "", 1, "o sintetizador\nrecusou");
    ::testing::internal::CaptureStderr();
    openWith({"vida-do-lumo", "--falar"});
    arrow(0, 0);
    mark(1, 1);
    arrow(1, 0);
    // The failure is reported once, although a third sentence, the last arrow's readout, came
    // after it.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "vida-do-lumo: sem voz: o sintetizador recusou; o jogo continua em silêncio\n");
    EXPECT_EQ(recording_voice::sentencesGiven(), 2) << "the read-out, and the mark it failed on";
}

// A fixture-free test: without --falar or VIDA_FALAR, no voice is opened, no sentence is given and
// stderr stays empty.
TEST(SpokenOutputUnasked, WithoutFalarNoVoiceIsOpenedAndNothingIsSaid) {
    unsetenv("VIDA_FALAR");
    resetGameState();
    forgetWhatWasSaid();
    recording_voice::prepare(true);
    char name[] = "vida-do-lumo";
    char* argv[] = {name};
    ::testing::internal::CaptureStderr();
    openAnnouncementOutput(1, argv);
    screen = SCREEN_MAIN_MENU;
    sayScreen();
    EXPECT_FALSE(recording_voice::opened());
    EXPECT_EQ(recording_voice::sentencesGiven(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

struct SpeechAskedCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* environment;  // VIDA_FALAR, or null for unset
    bool asked;
};

class SpeechAsked : public ::testing::TestWithParam<SpeechAskedCase> {};

// Each case sets or clears VIDA_FALAR, and the variable is cleared again at the end so later tests
// do not see it.
TEST_P(SpeechAsked, OnlyFalarOrVidaFalarOneAsks) {
    const SpeechAskedCase& c = GetParam();
    if (c.environment != nullptr) {
        setenv("VIDA_FALAR", c.environment, 1);
    } else {
        unsetenv("VIDA_FALAR");
    }
    std::vector<std::string> arguments = c.arguments;
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    EXPECT_EQ(speechAsked(static_cast<int>(argv.size()), argv.data()), c.asked);
    unsetenv("VIDA_FALAR");
}

// Speech is asked only by an exact "--falar" after the program's name, or by VIDA_FALAR set to
// exactly "1". A value attached to the option, argv[0] itself, and "0", "" or "sim" in the
// environment all leave it off.
const SpeechAskedCase SPEECH_ASKED_CASES[] = {
    {"no argument", {"vida-do-lumo"}, nullptr, false},
    {"falar", {"vida-do-lumo", "--falar"}, nullptr, true},
    {"falar after another", {"vida-do-lumo", "-x", "--falar"}, nullptr, true},
    {"falar with a value", {"vida-do-lumo", "--falar=1"}, nullptr, false},
    {"the program named falar", {"--falar"}, nullptr, false},
    {"environment one", {"vida-do-lumo"}, "1", true},
    {"environment zero", {"vida-do-lumo"}, "0", false},
    {"environment empty", {"vida-do-lumo"}, "", false},
    {"environment yes", {"vida-do-lumo"}, "sim", false},
};

// Each instance's test name comes from its case's name through caseName.
INSTANTIATE_TEST_SUITE_P(Cases, SpeechAsked, ::testing::ValuesIn(SPEECH_ASKED_CASES),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
