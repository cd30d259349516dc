/*
 * Routes the fallback move's randomness through two replaceable pointers, seed and draw, starting
 * as srand from time and rand; randomIndex takes each draw modulo 3.
 */
#include "random_source.h"

#include <cstdlib>
#include <ctime>

namespace {

void seedFromClock() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void (*seedSource)() = seedFromClock;
int (*drawSource)() = std::rand;

}  // namespace

void seedRandom() {
    seedSource();
}

int randomIndex() {
    return drawSource() % 3;
}

void setRandomSource(void (*seed)(), int (*draw)()) {
    seedSource = seed ? seed : seedFromClock;
    drawSource = draw ? draw : std::rand;
}
