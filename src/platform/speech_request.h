#pragma once

// Whether the player asked the game to speak: "--falar" among its arguments,
// or VIDA_FALAR=1 in its environment (which a desktop action or a shortcut
// can set where an argument is awkward).
bool speechAsked(int argc, char** argv);
