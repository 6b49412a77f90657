/*
 * Checks the lowercase hex digest against well-known MD5 values, and that a text and a byte vector
 * with equal content give the same result.
 */
#include "engine/codec/Md5.h"

#include <gtest/gtest.h>

TEST(Md5, HexOfKnownTexts) {
    EXPECT_EQ(engine::Md5::hex(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::Md5::hex(std::string_view("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(engine::Md5::hex(std::string_view("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
    const std::vector<std::uint8_t> bytes{'a', 'b', 'c'};
    EXPECT_EQ(engine::Md5::hex(bytes), "900150983cd24fb0d6963f7d28e17f72");
}
