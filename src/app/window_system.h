#pragma once

// What the window needs from the windowing system it lives in, done once,
// right after it is created. Each system has a file of its own, which the
// build picks; where a system needs nothing, its file does nothing.
void fitWindowToSystem();
