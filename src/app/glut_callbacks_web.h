#pragma once

// A menu choice goes to the menu's callback as the rest of the input goes to
// the game: at once, or, while a frame runs, once it is over.
void receiveMenuChoice(void (*callback)(int), int value);
