#pragma once

// Reseeds the generator from the calendar time in seconds.
void seedRandom();

// A column or row index 0..2 for the computer's fallback move.
int randomIndex();

// Tests drive the fallback move through these; nullptr restores srand(time)
// and rand().
void setRandomSource(void (*seed)(), int (*draw)());
