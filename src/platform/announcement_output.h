#pragma once

#include <string>
#include <vector>

// Where the game's sentences go, for those who hear the game rather than see
// it: a speech server on the Linux desktop, the page's live region for screen
// readers in the browser, nowhere on Windows. One file per output, picked by
// the build.

// Called once at start-up with the program's arguments (GLUT's own taken out):
// on the desktop, speech starts only when the player asks for it.
void openAnnouncementOutput(int argc, char** argv);

// Sentences in the order they happen. None of them waits for the one before
// to be spoken; a later one may cut it short.
void sendAnnouncement(const std::string& sentence);

// The board as a reader explores it at will: the nine cells' descriptions,
// top row first and left to right, and the index of the cursor's cell among
// them (-1 while it is hidden). No cells at all off the game screens.
void sendBoardCells(const std::vector<std::string>& cells, int cursorCell);
