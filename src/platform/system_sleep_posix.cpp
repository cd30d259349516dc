#include <cerrno>
#include <ctime>

#include "system_sleep.h"

void systemSleep(unsigned milliseconds) {
    timespec left{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    // A signal may cut the sleep short; the pause still owes the rest.
    while (nanosleep(&left, &left) == -1 && errno == EINTR) {
    }
}
