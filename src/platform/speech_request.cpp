/*
 * Checks every argument after the program's name, then the variable, which must be exactly "1".
 */
#include "speech_request.h"

#include <cstdlib>
#include <cstring>

bool speechAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--falar") == 0) {
            return true;
        }
    }
    const char* fromEnvironment = std::getenv("VIDA_FALAR");
    return fromEnvironment != nullptr && std::strcmp(fromEnvironment, "1") == 0;
}
