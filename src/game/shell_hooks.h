#pragma once

// The rules never touch the window. The application shell tells them how to
// ask for the next frame and how to write the winner's banner into the frame
// being built; until it does, both do nothing.
void requestRedisplay();
void showWinnerBanner();

void setRedisplayRequest(void (*request)());
void setWinnerBanner(void (*draw)());
