// The Linux desktop: a GLUT window is invisible to a screen reader, so the
// game speaks for itself, through speech-dispatcher (the screen reader's own
// speech server), when the player asks for it.
#include <libspeechd.h>

#include <cstdio>
#include <cstdlib>

#include "announcement_output.h"
#include "speech_request.h"

namespace {

SPDConnection* connection = nullptr;

void giveUp(const char* why) {
    std::fprintf(stderr, "vida-do-lumo: sem voz: %s; o jogo continua em silêncio\n", why);
    if (connection != nullptr) {
        spd_close(connection);
        connection = nullptr;
    }
}

}  // namespace

void openAnnouncementOutput(int argc, char** argv) {
    if (!speechAsked(argc, argv)) {
        return;
    }
    char* error = nullptr;
    // SPEECHD_ADDRESS, when set, names the server; otherwise the user's own,
    // started if it is not running yet.
    connection = spd_open2("vida-do-lumo", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (connection == nullptr) {
        giveUp(error != nullptr ? error : "o speech-dispatcher não responde");
        std::free(error);
        return;
    }
    if (spd_set_language(connection, "pt") != 0) {
        giveUp("o speech-dispatcher não aceitou a língua portuguesa");
    }
}

void sendAnnouncement(const std::string& sentence) {
    if (connection == nullptr) {
        return;
    }
    // The server queues the sentence and answers at once; it speaks while the
    // game goes on. Messages keep their order and none is dropped.
    if (spd_say(connection, SPD_MESSAGE, sentence.c_str()) < 0) {
        giveUp("a ligação ao speech-dispatcher perdeu-se");
    }
}

void sendBoardCells(const std::vector<std::string>&, int) {}
