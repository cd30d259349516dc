#pragma once

#include <cctype>
#include <string>

// A table row's words as a test name, which may hold only letters, digits and
// underscores: "on a vertical edge" becomes "OnAVerticalEdge", "800x600" stays.
inline std::string caseName(const std::string& words) {
    std::string name;
    bool wordStart = true;
    for (const char c : words) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) {
            name += wordStart ? static_cast<char>(std::toupper(u)) : c;
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name;
}
