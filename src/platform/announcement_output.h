#pragma once

#include <string>
#include <vector>

// Where the game's sentences go, for those who hear the game rather than see
// it: the system's voice on the desktop (announcement_output_voice.cpp), the
// page's live region and hidden board for screen readers in the browser
// (announcement_output_web.cpp). One file per output, picked by the build.

// Called once at start-up with the program's arguments (GLUT's own taken out):
// on the desktop, speech starts only when the player asks for it.
void openAnnouncementOutput(int argc, char** argv);

// What happens in the game (a screen, a mark, a win, a refusal), in the order
// it happens: none waits for the one before to be spoken, and none is cut
// short or dropped.
void sendAnnouncement(const std::string& sentence);

// The cursor's cell and what it holds: worth hearing only until the next
// sentence, read-out or announcement, which cuts it short.
void sendCursorReadout(const std::string& sentence);

// The games the main menu offers, as its lines name them, while it shows;
// none elsewhere. The first is the key '1''s, and so on: the page lays them
// over those lines for a reader's finger.
void sendMainMenuChoices(const std::vector<std::string>& choices);

// The board as a reader explores it at will: the nine cells' descriptions,
// top row first and left to right, and the index of the cursor's cell among
// them (-1 while it is hidden). No cells at all off the game screens.
void sendBoardCells(const std::vector<std::string>& cells, int cursorCell);
