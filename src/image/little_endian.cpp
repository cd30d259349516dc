#include "image.h"

namespace {

// A byte past the end reads as 0; the caller sees the end in the stream state.
unsigned readByte(std::istream& in) {
    char byte = 0;
    in.get(byte);
    return static_cast<unsigned char>(byte);
}

}  // namespace

uint16_t readU16(std::istream& in) {
    const unsigned low = readByte(in);
    const unsigned high = readByte(in);
    return static_cast<uint16_t>(low | high << 8);
}

uint32_t readU32(std::istream& in) {
    const uint32_t low = readU16(in);
    const uint32_t high = readU16(in);
    return low | high << 16;
}
