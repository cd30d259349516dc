#pragma once

#include <cstdint>
#include <vector>

// The sizes the desktop icon is shipped in, each as its own file, since a
// desktop picks the nearest size and scaling down blurs the marks.
constexpr int32_t ICON_SIDES[] = {48, 64, 128};
// The sizes Windows looks for in the program's icon file, from the task bar
// to the largest view of a folder.
constexpr int32_t WINDOWS_ICON_SIDES[] = {16, 32, 48, 256};

// side x side pixels of red, green, blue, alpha, TOP row first as PNG keeps
// them: a won board in the game's colours on a rounded navy square. Pure
// arithmetic, so every machine paints the same bytes.
std::vector<unsigned char> paintIcon(int32_t side);
