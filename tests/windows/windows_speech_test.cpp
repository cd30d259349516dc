// The Windows program asked to speak, under Wine. Wine has SAPI's voice
// object but no speech: Wine 8's Speak answers E_NOTIMPL, Wine 10's finds no
// engine to speak with. So these prove, from
// Wine's own record of the calls made to its SAPI, that the game makes the
// real voice objects and uses them as designed (the events' object asked for
// the alert priority and spoken to asynchronously as plain text, the other
// purged), that a voice which cannot speak is told once, and that the game
// plays on to the win, by keys and by mouse alike.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game_probes.h"
#include "sapi_record.h"
#include "screen_checks.h"
#include "window_session.h"
#include "wine_prefix.h"

namespace e2e {
namespace {

using std::chrono::seconds;

const Layout LAYOUT{500, 500};

// A voice installed in the prefix besides Wine's own, as a voice's installer
// registers it: its token's description and its languages.
struct InstalledVoice {
    std::string name;
    std::string languages;
};

struct SpeechCase {
    std::string name;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::vector<InstalledVoice> voices;
    bool byKeys;
    bool speechAsked;
    // The Portuguese voice the game should choose; empty for none.
    std::string chosen;
};

// Named by its row in the tests' list.
void PrintTo(const SpeechCase& row, std::ostream* out) {
    *out << row.name;
}

// The game's lines, their error numbers left out (withoutErrorNumbers).
const std::string SPEAK_FAILED =
    "vida-do-lumo: sem voz: a voz do Windows não disse a frase (HRESULT 0x…); o jogo "
    "continua em silêncio\r\n";
const std::string NO_PORTUGUESE_VOICE =
    "vida-do-lumo: sem voz portuguesa instalada; fala a voz de origem do Windows\r\n";

std::string chosenVoiceRefused(const std::string& name) {
    return "vida-do-lumo: a voz portuguesa \"" + name +
           "\" não pôde ser escolhida (HRESULT 0x…); fala a voz de origem do Windows\r\n";
}

const SpeechCase SPEECH_CASES[] = {
    {"FalarPlayedByKeys", {"--falar"}, {}, {}, true, true, ""},
    {"VidaFalarPlayedByMouse", {}, {"VIDA_FALAR=1"}, {}, false, true, ""},
    // Wine lists every voice whatever the language asked for: the game checks
    // each voice's languages itself.
    {"ABrazilianVoiceIsChosenWhenItIsTheOnlyPortugueseOne",
     {"--falar"},
     {},
     {{"Voz inglesa", "409"}, {"Voz do Brasil", "416"}},
     false,
     true,
     "Voz do Brasil"},
    {"PortugalsVoiceIsChosenBeforeBrazilsWhateverTheirOrder",
     {"--falar"},
     {},
     {{"A voz do Brasil", "416"}, {"Voz de Portugal", "409;816"}},
     true,
     true,
     "Voz de Portugal"},
    {"VidaFalarOtherThanOneLeavesSpeechOff", {}, {"VIDA_FALAR=0"}, {}, true, false, ""},
};

class WindowsSpeech : public ::testing::TestWithParam<SpeechCase> {
protected:
    void install(const InstalledVoice& voice) {
        const std::string key = R"(HKLM\Software\Microsoft\Speech\Voices\Tokens\)" + voice.name;
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"reg", "add", key, "/ve", "/d", voice.name, "/f"},
              std::vector<std::string>{"reg", "add", key + R"(\Attributes)", "/v", "Language", "/d",
                                       voice.languages, "/f"}}) {
            const auto added = wine.run(command, seconds(60));
            ASSERT_TRUE(added && added->exited && added->code == 0) << "reg add " << key;
        }
    }

    GameCommand command(const SpeechCase& row) const {
        std::vector<std::string> windowsCommand{VIDA_WINDOWS_PROGRAM};
        windowsCommand.insert(windowsCommand.end(), row.arguments.begin(), row.arguments.end());
        GameCommand game = recordingSapi(wine.command(windowsCommand));
        game.extraEnv.insert(game.extraEnv.end(), row.environment.begin(), row.environment.end());
        return game;
    }

    // The prefix outlives the game session, which ends its process first.
    WinePrefix wine;
};

TEST_P(WindowsSpeech, TheVoiceIsMadeAndUsedItsFailureToldOnceAndTheGamePlaysToTheWin) {
    const SpeechCase& row = GetParam();
    for (const InstalledVoice& voice : row.voices) {
        ASSERT_NO_FATAL_FAILURE(install(voice));
    }
    WindowSession game(GamePictures::fromAssets(), command(row));
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"))));
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(gameFrame(LAYOUT)));
    if (row.byKeys) {
        EXPECT_TRUE(playsTwoPlayerGameToAWinByKeys(game, Style::Pictures));
    } else {
        // The drawings style: no board colour is black, so the banner shows
        // clearly.
        ASSERT_TRUE(game.choose(menu::DESENHOS));
        EXPECT_TRUE(playsToAWinOfTheFirst(game, Style::Drawings));
    }

    const ErrorOutput errors = splitErrors(game.errors());
    EXPECT_EQ(game.output(), "");
    const std::vector<SapiCall> priorities = callsOf(errors.wine, "SetPriority");
    const std::vector<SapiCall> speeches = callsOf(errors.wine, "Speak");
    if (!row.speechAsked) {
        EXPECT_EQ(errors.game, "");
        EXPECT_EQ(voiceObjectsAsked(errors.wine), 0u);
        EXPECT_TRUE(speeches.empty());
        return;
    }
    const std::vector<SapiCall> voicesSet = callsOf(errors.wine, "SetVoice");
    if (row.chosen.empty()) {
        EXPECT_EQ(withoutErrorNumbers(errors.game), NO_PORTUGUESE_VOICE + SPEAK_FAILED);
    } else if (!voicesSet.empty() && !voicesSet[0].implemented) {
        // Wine 8's SetVoice is a stub: the voice chosen is the one the game
        // says it could not take, and both objects are left to the default.
        EXPECT_EQ(withoutErrorNumbers(errors.game), chosenVoiceRefused(row.chosen) + SPEAK_FAILED);
    } else {
        // Wine 10 takes the voice, on both objects, and names its token.
        EXPECT_EQ(withoutErrorNumbers(errors.game), SPEAK_FAILED);
        ASSERT_EQ(voicesSet.size(), 2u);
        EXPECT_NE(voicesSet[0].object, voicesSet[1].object);
        EXPECT_EQ(voicesSet[0].value, voicesSet[1].value);
        EXPECT_EQ(voiceTokenAt(errors.wine, voicesSet[0].value), row.chosen);
    }
    // One object for the events, one for the cursor's read-outs.
    EXPECT_EQ(voiceObjectsAsked(errors.wine), 2u);
    ASSERT_EQ(priorities.size(), 1u);
    EXPECT_EQ(priorities[0].value, "1") << "SPVPRI_ALERT";
    // The main menu's sentence, the game's first: the read-outs' object
    // purged (SPF_ASYNC | SPF_PURGEBEFORESPEAK, no text), then the sentence
    // queued on the events' object (SPF_ASYNC | SPF_IS_NOT_XML), which fails;
    // then no more calls.
    ASSERT_EQ(speeches.size(), 2u);
    EXPECT_NE(speeches[0].object, priorities[0].object);
    EXPECT_EQ(speeches[0].text, "0000000000000000");
    EXPECT_EQ(speeches[0].value, "0x3");
    EXPECT_EQ(speeches[1].object, priorities[0].object);
    EXPECT_NE(speeches[1].text, "0000000000000000");
    EXPECT_EQ(speeches[1].value, "0x11");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsSpeech, ::testing::ValuesIn(SPEECH_CASES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
