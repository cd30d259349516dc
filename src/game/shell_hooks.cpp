#include "shell_hooks.h"

namespace {

void doNothing() {}

void (*redisplayRequest)() = doNothing;
void (*winnerAnnouncement)() = doNothing;

}  // namespace

void requestRedisplay() {
    redisplayRequest();
}
void announceWinner() {
    winnerAnnouncement();
}

void setRedisplayRequest(void (*request)()) {
    redisplayRequest = request ? request : doNothing;
}
void setWinnerAnnouncement(void (*announce)()) {
    winnerAnnouncement = announce ? announce : doNothing;
}
