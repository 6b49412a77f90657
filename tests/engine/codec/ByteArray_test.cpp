/*
 * Checks the big-endian byte format of ByteArray, how its position moves, and the ownership rules
 * of ByteView, which derives from it and reads bytes it does not own. The round trips write
 * values, set the position back and read them in the same order, since nothing in the bytes tells
 * one type from another. A read that fails throws engine::Error and has to leave the position
 * where it was. readThrough takes the base class by reference, so one sequence of reads serves an
 * owner and a view alike and their results can be compared as text.
 */
#include "engine/codec/ByteArray.h"
#include "engine/codec/ByteView.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

using engine::ByteArray;

TEST(ByteArray, WritesBigEndianAndReadsBack) {
    ByteArray b;
    b.writeU8(0xAB);
    b.writeI16(-2);
    b.writeI32(0x01020304);
    b.writeF64(1.5);
    b.writeUTF("héllo");
    // Most significant byte first: -2 as 16 bits is 0xFFFE, so it appears as FF, FE.
    const std::vector<std::uint8_t> head{0xAB, 0xFF, 0xFE, 0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(std::vector<std::uint8_t>(b.data().begin(), b.data().begin() + 7), head);
    b.setPosition(0);
    EXPECT_EQ(b.readU8(), 0xAB);
    EXPECT_EQ(b.readI16(), -2);
    EXPECT_EQ(b.readI32(), 0x01020304);
    EXPECT_DOUBLE_EQ(b.readF64(), 1.5);
    EXPECT_EQ(b.readUTF(), "héllo");
    // Nothing left over shows that the reads consumed as many bytes as the writes produced,
    // including the string's two length bytes.
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

TEST(ByteArray, ReadsPastTheEndFailWithoutMoving) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        int op;  // 0 u8, 1 u16, 2 i32, 3 f64, 4 utf
    };
    // The number cases are each one byte short of their type. The string cases fail at different
    // places: {0, 5, 'a', 'b'} promises five bytes and holds two, while {0} ends inside the length
    // itself.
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
        // For the string with a readable length this means that the two length bytes are given
        // back too.
        EXPECT_EQ(b.position(), 0u) << "op " << c.op;
    }
}

TEST(ByteArray, RefusesStringsLongerThanSixteenBits) {
    ByteArray b;
    // The length goes into a 16-bit prefix. 65535 is the largest value that fits; 65536 would wrap
    // to 0 and corrupt whatever is read next.
    EXPECT_NO_THROW(b.writeUTF(std::string(65535, 'x')));
    EXPECT_THROW(b.writeUTF(std::string(65536, 'x')), engine::Error);
}

namespace {

// Every read in turn until one fails: the values read, then the error and where it left the position.
std::string readThrough(ByteArray& b) {
    std::string out;
    try {
        // The order of reads has to match the order of writes in
        // ReadsItsSpanAsAnOwnerOfTheSameBytesWould. Each value is appended in its own statement,
        // so those read before a failure stay in the text.
        out += std::to_string(b.readU8()) + " ";
        out += std::to_string(b.readU16()) + " ";
        out += b.readUTF() + " ";
        out += std::to_string(b.readU32()) + " ";
        out += std::to_string(b.readF64()) + " ";
        out += std::to_string(b.readSpan(3).size()) + " ";
        out += std::to_string(b.readI32()) + " ";
    } catch (const engine::Error& e) {
        out += std::string(e.what()) + " at " + std::to_string(b.position()) + ", " +
               std::to_string(b.bytesAvailable()) + " left";
    }
    return out;
}

template <class B>
concept Writable = requires(B& b) {
    // Both calls must compile for the concept to hold, so a type fails it as soon as one of them
    // is unavailable.
    b.writeU8(1);
    b.data();
};

}  // namespace

TEST(ByteView, ReadsItsSpanAsAnOwnerOfTheSameBytesWould) {
    ByteArray whole;
    whole.writeU8(7);
    whole.writeU16(513);
    whole.writeUTF("ab");
    whole.writeU32(0xDEADBEEF);
    whole.writeF64(2.25);
    whole.writeBytes(std::vector<std::uint8_t>{1, 2, 3});
    whole.writeI32(-5);
    const std::vector<std::uint8_t>& bytes = whole.data();
    // Every length cuts the reads at another point; the bytes after a view's end are there, and unread.
    for (std::size_t end = 0; end <= bytes.size(); ++end) {
        const std::span<const std::uint8_t> part(bytes.data(), end);
        ByteArray owner(part.data(), part.size());
        engine::ByteView view(part);
        EXPECT_EQ(view.length(), end);
        EXPECT_EQ(view.bytesAvailable(), end);
        EXPECT_EQ(readThrough(view), readThrough(owner)) << "cut at " << end;
        EXPECT_EQ(view.position(), owner.position()) << "cut at " << end;
    }
}

TEST(ByteView, FailsPastItsEndWithTheOwnersMessage) {
    const std::vector<std::uint8_t> bytes{0, 1, 2, 3, 4, 5};
    // The view covers the bytes 1, 2, 3, and its positions count from its own start, not from that
    // of the vector.
    engine::ByteView view(std::span<const std::uint8_t>(bytes).subspan(1, 3));
    EXPECT_EQ(view.readU8(), 1);
    try {
        view.readU32();
        ADD_FAILURE() << "read past the end";
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "ByteArray: reading u32 of 4 bytes at position 1 with 2 left");
    }
    // Position 3 equals the length and is allowed, as the state after the last read; 4 lies beyond
    // it.
    EXPECT_THROW(view.setPosition(4), engine::Error);
    view.setPosition(3);
    EXPECT_EQ(view.bytesAvailable(), 0u);
    EXPECT_TRUE(view.remaining().empty());

    // A default span has a null data pointer, so this covers a view with no storage behind it at
    // all.
    engine::ByteView empty(std::span<const std::uint8_t>{});
    EXPECT_EQ(empty.length(), 0u);
    EXPECT_TRUE(empty.span().empty());
    EXPECT_THROW(empty.readU8(), engine::Error);
    EXPECT_EQ(empty.position(), 0u);
}

TEST(ByteView, CannotBeWrittenAndItsCopiesOwnTheirBytes) {
    static_assert(!std::is_copy_constructible_v<engine::ByteView> &&
                  !std::is_move_constructible_v<engine::ByteView>);
    static_assert(!Writable<engine::ByteView> && Writable<ByteArray>);

    // Held by pointer so that the test can destroy the viewed bytes while the copies live on.
    auto bytes = std::make_unique<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0, 2, 'h', 'i'});
    engine::ByteView view(*bytes);
    // Through the base class, every write throws and leaves the bytes as they were.
    ByteArray& base = view;
    const ByteArray other(std::vector<std::uint8_t>{9});
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { base.writeU8(1); }, [&] { base.writeBytes(std::vector<std::uint8_t>{1}); },
             [&] { base.setLength(1); }, [&] { base.clear(); }, [&] { base.data(); },
             [&] { std::as_const(base).data(); }, [&] { base = other; }, [&] { base = ByteArray(); }})
        EXPECT_THROW(write(), engine::Error);
    EXPECT_EQ(view.length(), 4u);
    EXPECT_TRUE(view.isView());

    view.setPosition(1);
    ByteArray copy = view;
    // A move normally takes over the source's storage. A view has none to give, so moving from it
    // must copy the bytes just as the line above does.
    ByteArray moved = std::move(base);
    bytes.reset();  // the viewed bytes are gone; the copies are not
    for (ByteArray* b : {&copy, &moved}) {
        EXPECT_FALSE(b->isView());
        EXPECT_EQ(b->data(), (std::vector<std::uint8_t>{0, 2, 'h', 'i'}));
        // Set explicitly, so the read does not depend on the position a copy starts with.
        b->setPosition(0);
        EXPECT_EQ(b->readUTF(), "hi");
        // The string took all four bytes, so this write lands at the end and grows the array to
        // five.
        b->writeU8(1);
        EXPECT_EQ(b->length(), 5u);
    }
}
