#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "voice.h"

// The tests' voice, in the system's voice's place: it speaks nothing, and
// keeps what a real one would still have to say, in order, as a voice that
// has not yet had time to say anything.
struct Queued {
    std::string sentence;
    Utterance kind;
    bool operator==(const Queued& other) const {
        return sentence == other.sentence && kind == other.kind;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Queued& queued) {
    return out << (queued.kind == Utterance::Readout ? "read-out \"" : "event \"")
               << queued.sentence << '"';
}

namespace recording_voice {

// The voice to come: none at all (the reason in `refusal`), or one that
// takes `sentencesTaken` sentences and then fails with `failure`. The queue is
// emptied.
void prepare(bool exists, const std::string& refusal = "", int sentencesTaken = 1000,
             const std::string& failure = "");
// Whether the game opened a voice since prepare, and how many sentences it gave it.
bool opened();
int sentencesGiven();
const std::vector<Queued>& queue();

}  // namespace recording_voice
