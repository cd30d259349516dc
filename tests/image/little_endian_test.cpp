/*
 * Checks readU16 and readU32 from image.h on streams made from byte lists. The first byte read
 * must be the least significant, the top byte's high bit must survive, and a stream too short for
 * a field must end in a failed state.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "image.h"

namespace {

std::istringstream bytes(std::initializer_list<unsigned char> list) {
    return std::istringstream(std::string(list.begin(), list.end()));
}

// The bytes as a row reads them, for the failure report: "80 01".
std::string hex(std::initializer_list<unsigned char> list) {
    std::ostringstream out;
    out << std::hex << std::setfill('0');
    for (const unsigned char byte : list) {
        // tellp is 0 only before anything is written, so the spaces go between bytes and none
        // comes before the first.
        out << (out.tellp() > 0 ? " " : "") << std::setw(2) << unsigned(byte);
    }
    return out.str();
}

TEST(LittleEndian, FirstByteIsTheLeastSignificant) {
    const struct {
        std::initializer_list<unsigned char> in;
        uint16_t expected;
    } cases[] = {{{0x80, 0x01}, 384}, {{0x01, 0x80}, 0x8001}, {{0xFF, 0xFF}, 0xFFFF}};
    for (const auto& c : cases) {
        auto in = bytes(c.in);
        EXPECT_EQ(readU16(in), c.expected) << "from " << hex(c.in);
    }
}

TEST(LittleEndian, FourByteFieldsKeepTheirHighBits) {
    const struct {
        std::initializer_list<unsigned char> in;
        uint32_t expected;
    } cases[] = {{{0x78, 0x56, 0x34, 0x12}, 0x12345678},
                 {{0x00, 0x00, 0x00, 0x80}, 0x80000000},
                 {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFF},
                 {{0x80, 0x80, 0x80, 0x80}, 0x80808080}};
    for (const auto& c : cases) {
        auto in = bytes(c.in);
        EXPECT_EQ(readU32(in), c.expected) << "from " << hex(c.in);
    }
}

TEST(LittleEndian, ReadingPastTheEndFailsTheStream) {
    auto in = bytes({0x12});
    readU16(in);
    EXPECT_TRUE(in.fail());
}

}  // namespace
