#pragma once

// Ends the program with the status, the system's own way. Each system has a
// file of its own that defines it.
[[noreturn]] void systemExit(int status);
