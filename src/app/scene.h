#pragma once

// Projection, clear colour and the three pictures; needs the window's GL
// context.
void initScene();
