/*
 * Ends through std::exit, which flushes streams and runs static destructors.
 */
#include <cstdlib>

#include "system_exit.h"

void systemExit(int status) {
    std::exit(status);
}
