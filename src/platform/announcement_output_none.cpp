// Where the game has no way to speak: the sentences go nowhere, and a player
// who asked for speech is told so once.
#include <cstdio>

#include "announcement_output.h"
#include "speech_request.h"

void openAnnouncementOutput(int argc, char** argv) {
    if (speechAsked(argc, argv)) {
        std::fputs("vida-do-lumo: esta versão do jogo não fala; joga-se sem voz\n", stderr);
    }
}

void sendAnnouncement(const std::string&) {}

void sendBoardCells(const std::vector<std::string>&, int) {}
