#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "image.h"

namespace {

std::istringstream bytes(std::initializer_list<unsigned char> list) {
    return std::istringstream(std::string(list.begin(), list.end()));
}

TEST(LittleEndian, FirstByteIsTheLeastSignificant) {
    const struct {
        std::initializer_list<unsigned char> in;
        uint16_t expected;
    } cases[] = {{{0x80, 0x01}, 384}, {{0x01, 0x80}, 0x8001}, {{0xFF, 0xFF}, 0xFFFF}};
    for (const auto& c : cases) {
        auto in = bytes(c.in);
        EXPECT_EQ(readU16(in), c.expected);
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
        EXPECT_EQ(readU32(in), c.expected);
    }
}

TEST(LittleEndian, ReadingPastTheEndFailsTheStream) {
    auto in = bytes({0x12});
    readU16(in);
    EXPECT_TRUE(in.fail());
}

}  // namespace
