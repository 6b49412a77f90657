#include "engine/codec/ByteArray.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Error.h"

using engine::ByteArray;

TEST(ByteArray, WritesBigEndianAndReadsBack) {
    ByteArray b;
    b.writeU8(0xAB);
    b.writeI16(-2);
    b.writeI32(0x01020304);
    b.writeF64(1.5);
    b.writeUTF("héllo");
    const std::vector<std::uint8_t> head{0xAB, 0xFF, 0xFE, 0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(std::vector<std::uint8_t>(b.data().begin(), b.data().begin() + 7), head);
    b.setPosition(0);
    EXPECT_EQ(b.readU8(), 0xAB);
    EXPECT_EQ(b.readI16(), -2);
    EXPECT_EQ(b.readI32(), 0x01020304);
    EXPECT_DOUBLE_EQ(b.readF64(), 1.5);
    EXPECT_EQ(b.readUTF(), "héllo");
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

TEST(ByteArray, ReadsPastTheEndFailWithoutMoving) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        int op;  // 0 u8, 1 u16, 2 i32, 3 f64, 4 utf
    };
    for (const auto& c : {Case{{}, 0}, Case{{1}, 1}, Case{{1, 2, 3}, 2}, Case{{1, 2, 3, 4, 5, 6, 7}, 3},
                          Case{{0, 5, 'a', 'b'}, 4}, Case{{0}, 4}}) {
        ByteArray b(c.bytes);
        auto read = [&] {
            switch (c.op) {
                case 0:
                    b.readU8();
                    break;
                case 1:
                    b.readU16();
                    break;
                case 2:
                    b.readI32();
                    break;
                case 3:
                    b.readF64();
                    break;
                default:
                    b.readUTF();
                    break;
            }
        };
        EXPECT_THROW(read(), engine::Error) << "op " << c.op;
        EXPECT_EQ(b.position(), 0u) << "op " << c.op;
    }
}

TEST(ByteArray, RefusesStringsLongerThanSixteenBits) {
    ByteArray b;
    EXPECT_NO_THROW(b.writeUTF(std::string(65535, 'x')));
    EXPECT_THROW(b.writeUTF(std::string(65536, 'x')), engine::Error);
}
