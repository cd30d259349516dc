// The desktop: a GLUT window is invisible to a screen reader, so the game
// speaks for itself through the system's voice (voice.h), when the player asks
// for it. What happened is never cut short; the cursor's read-out gives way to
// whatever comes after it, so that speech keeps up with the arrow keys.
#include <cstdio>
#include <memory>

#include "announcement_output.h"
#include "speech_request.h"
#include "voice.h"

namespace {

std::unique_ptr<Voice> voice;

// A system's reason may run over several lines; the player is promised one.
std::string oneLine(const std::string& text) {
    std::string line;
    bool space = false;
    for (const char c : text) {
        if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
            space = !line.empty();
            continue;
        }
        if (space) {
            line += ' ';
            space = false;
        }
        line += c;
    }
    return line;
}

void tell(const std::string& what) {
    std::fprintf(stderr, "vida-do-lumo: %s\n", oneLine(what).c_str());
}

void giveUp(const std::string& why) {
    tell("sem voz: " + oneLine(why) + "; o jogo continua em silêncio");
    voice.reset();
}

void say(const std::string& sentence, Utterance kind) {
    if (!voice) {
        return;
    }
    voice->cancelReadout();
    const std::string failure = voice->speak(sentence, kind);
    if (!failure.empty()) {
        giveUp(failure);
    }
}

}  // namespace

void openAnnouncementOutput(int argc, char** argv) {
    if (!speechAsked(argc, argv)) {
        return;
    }
    std::string note;
    voice = openVoice(note);
    if (!voice) {
        giveUp(note);
    } else if (!note.empty()) {
        tell(note);
    }
}

void sendAnnouncement(const std::string& sentence) {
    say(sentence, Utterance::Event);
}

void sendCursorReadout(const std::string& sentence) {
    say(sentence, Utterance::Readout);
}

void sendMainMenuChoices(const std::vector<std::string>&) {}

void sendBoardCells(const std::vector<std::string>&, int) {}
