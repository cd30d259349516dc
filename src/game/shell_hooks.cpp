/*
 * Holds the shell's two callbacks behind forwarding calls; each starts as doNothing, and a null
 * setter argument restores it, so no call goes through null.
 */
#include "shell_hooks.h"

namespace {

void doNothing() {}

void (*redisplayRequest)() = doNothing;
void (*winnerBanner)() = doNothing;

}  // namespace

void requestRedisplay() {
    redisplayRequest();
}
void showWinnerBanner() {
    winnerBanner();
}

void setRedisplayRequest(void (*request)()) {
    redisplayRequest = request ? request : doNothing;
}
void setWinnerBanner(void (*draw)()) {
    winnerBanner = draw ? draw : doNothing;
}
