#pragma once

#include <cstdint>
#include <vector>

// Appends the lowest `bytes` bytes of value, least significant first, as the
// Windows picture formats keep their numbers.
inline void putLittleEndian(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}
