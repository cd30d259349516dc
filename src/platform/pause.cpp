/*
 * Pauses go through a replaceable pointer, set to the system's sleep until replaced.
 */
#include "pause.h"

#include "system_sleep.h"

namespace {

PauseHandler pauseHandler = systemSleep;

}  // namespace

void pauseMs(unsigned milliseconds) {
    pauseHandler(milliseconds);
}

void setPauseHandler(PauseHandler handler) {
    pauseHandler = handler ? handler : systemSleep;
}
