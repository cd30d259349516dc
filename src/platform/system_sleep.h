#pragma once

// The system's own blocking sleep of the calling thread, for the whole time
// asked. Each system has a file of its own that defines it.
void systemSleep(unsigned milliseconds);
