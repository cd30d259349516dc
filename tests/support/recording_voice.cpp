/*
 * Stands in for the system voice. openVoice records that the game asked for one and, as prepare
 * set, either gives back null with the refusal text or a RecordingVoice. That voice counts every
 * sentence it is given and queues each with its kind until the taken count runs out, then answers
 * with the failure text instead. prepare resets all of this shared state.
 */
#include "recording_voice.h"

#include <algorithm>
#include <memory>

namespace recording_voice {
namespace {

bool voiceExists = true;
std::string refusalText;
int sentencesLeft = 0;
std::string failureText;
bool wasOpened = false;
int given = 0;
std::vector<Queued> queued;

class RecordingVoice : public Voice {
public:
    std::string speak(const std::string& sentence, Utterance kind) override {
        ++given;
        // Once the count reaches 0, a sentence still counts in given but is not queued.
        if (sentencesLeft == 0) {
            return failureText;
        }
        --sentencesLeft;
        queued.push_back({sentence, kind});
        return "";
    }

    void cancelReadout() override {
        // Only read-outs leave the queue; events stay there in their order.
        queued.erase(std::remove_if(queued.begin(), queued.end(),
                                    [](const Queued& q) { return q.kind == Utterance::Readout; }),
                     queued.end());
    }
};

}  // namespace

void prepare(bool exists, const std::string& refusal, int sentencesTaken,
             const std::string& failure) {
    voiceExists = exists;
    refusalText = refusal;
    sentencesLeft = sentencesTaken;
    failureText = failure;
    wasOpened = false;
    given = 0;
    queued.clear();
}

bool opened() {
    return wasOpened;
}

int sentencesGiven() {
    return given;
}

const std::vector<Queued>& queue() {
    return queued;
}

}  // namespace recording_voice

std::unique_ptr<Voice> openVoice(std::string& note) {
    recording_voice::wasOpened = true;
    if (!recording_voice::voiceExists) {
        note = recording_voice::refusalText;
        return nullptr;
    }
    return std::make_unique<recording_voice::RecordingVoice>();
}
