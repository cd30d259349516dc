// Linux: speech-dispatcher, the speech server the screen reader Orca uses.
// The server itself orders what it is given by priority: a sentence at the
// "text" priority is cut short by any later one, while "message" sentences are
// never cut and keep their order. So the cursor's read-out goes as text, and
// there is nothing of ours to cancel.
#include <libspeechd.h>

#include <cstdlib>

#include "voice.h"

namespace {

class SpeechDispatcherVoice : public Voice {
public:
    explicit SpeechDispatcherVoice(SPDConnection* connection) : connection_(connection) {}
    ~SpeechDispatcherVoice() override { spd_close(connection_); }
    SpeechDispatcherVoice(const SpeechDispatcherVoice&) = delete;
    SpeechDispatcherVoice& operator=(const SpeechDispatcherVoice&) = delete;

    std::string speak(const std::string& sentence, Utterance kind) override {
        // The server queues the sentence and answers at once.
        const SPDPriority priority = kind == Utterance::Readout ? SPD_TEXT : SPD_MESSAGE;
        if (spd_say(connection_, priority, sentence.c_str()) < 0) {
            return "a ligação ao speech-dispatcher perdeu-se";
        }
        return "";
    }

    void cancelReadout() override {}

private:
    SPDConnection* connection_;
};

}  // namespace

std::unique_ptr<Voice> openVoice(std::string& note) {
    char* error = nullptr;
    // SPEECHD_ADDRESS, when set, names the server; otherwise the user's own,
    // started if it is not running yet.
    SPDConnection* connection =
        spd_open2("vida-do-lumo", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (connection == nullptr) {
        note = error != nullptr ? error : "o speech-dispatcher não responde";
        std::free(error);
        return nullptr;
    }
    auto voice = std::make_unique<SpeechDispatcherVoice>(connection);
    if (spd_set_language(connection, "pt") != 0) {
        note = "o speech-dispatcher não aceitou a língua portuguesa";
        return nullptr;
    }
    return voice;
}
