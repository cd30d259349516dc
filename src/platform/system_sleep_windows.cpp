/*
 * Hands the milliseconds straight to Windows' own Sleep.
 */
#include <windows.h>

#include "system_sleep.h"

void systemSleep(unsigned milliseconds) {
    Sleep(milliseconds);
}
