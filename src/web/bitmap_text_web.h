#pragma once

// The characters GLUT has written since the last call are drawn, all in one
// draw. Every call that draws, shows the frame, or changes the colour or the
// texturing calls this first (gl_emulation_web.cpp), so that the texts come
// out in the colour they were written in and under whatever is drawn after
// them, as on the desktop.
void drawWaitingText();
