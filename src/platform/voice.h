#pragma once

#include <memory>
#include <string>

// A system's own speech, under the desktop game's spoken output
// (announcement_output_voice.cpp). One file per system makes it, picked by the
// build: voice_speechd.cpp (speech-dispatcher, Linux), voice_sapi.cpp (SAPI,
// Windows) and voice_none.cpp where the game has no speech.

// What a sentence is to whoever hears it: something that happened in the
// game, said in full and in its order, or the cursor's read-out, which is
// worth hearing only until the next sentence comes.
enum class Utterance { Event, Readout };

class Voice {
public:
    virtual ~Voice() = default;

    // Queues a sentence in UTF-8 and returns at once: no frame waits for
    // speech. Empty when the voice took it, otherwise why it did not.
    virtual std::string speak(const std::string& sentence, Utterance kind) = 0;

    // Drops the cursor's read-out that is being said or waits to be, and
    // nothing else.
    virtual void cancelReadout() = 0;
};

// The system's voice. Null when there is none, with the reason in `note`;
// otherwise `note` holds what the player should know of it, if anything (that
// it does not speak Portuguese, say).
std::unique_ptr<Voice> openVoice(std::string& note);
