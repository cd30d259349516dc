#include "pause.h"

#include <cerrno>
#include <ctime>

namespace {

void sleepFor(unsigned milliseconds) {
    timespec left{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    // A signal may cut the sleep short; the pause still owes the rest.
    while (nanosleep(&left, &left) == -1 && errno == EINTR) {
    }
}

PauseHandler pauseHandler = sleepFor;

}  // namespace

void pauseMs(unsigned milliseconds) {
    pauseHandler(milliseconds);
}

void setPauseHandler(PauseHandler handler) {
    pauseHandler = handler ? handler : sleepFor;
}
