#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "client/com/net/FrameReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes frame(int cmd, const Bytes& payload) {
    Bytes out{std::uint8_t(payload.size() >> 8), std::uint8_t(payload.size()), std::uint8_t(cmd >> 8),
              std::uint8_t(cmd)};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

struct Got {
    int cmd;
    Bytes payload;
    bool operator==(const Got&) const = default;
};

std::vector<Got> drain(com::net::FrameReader& r) {
    std::vector<Got> got;
    while (auto f = r.next()) got.push_back({f->cmd, Bytes(f->payload.begin(), f->payload.end())});
    return got;
}

}  // namespace

// Three frames (one empty) arrive in two pieces cut at every byte: the same frames come out, in order,
// each once, and nothing stays buffered.
TEST(FrameReader, FramesCutAtAnyByteComeOutWhole) {
    Bytes stream;
    for (const auto& f : {frame(13001, {1, 2, 3}), frame(11104, {}), frame(0xFFFF, Bytes(300, 7))})
        stream.insert(stream.end(), f.begin(), f.end());
    const std::vector<Got> want{{13001, {1, 2, 3}}, {11104, {}}, {0xFFFF, Bytes(300, 7)}};
    for (bool inPlace : {false, true}) {
        for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
            com::net::FrameReader r;
            // Each arrival in a buffer of its own, scribbled over once read: the reader must have
            // copied what it still needs.
            auto arrive = [&](std::size_t from, std::size_t n) {
                Bytes arrival(stream.begin() + from, stream.begin() + from + n);
                if (inPlace)
                    r.readInPlace(arrival);
                else
                    r.append(arrival);
                auto got = drain(r);
                std::fill(arrival.begin(), arrival.end(), 0xEE);
                return got;
            };
            auto got = arrive(0, cut);
            for (auto& g : arrive(cut, stream.size() - cut)) got.push_back(g);
            EXPECT_EQ(got, want) << (inPlace ? "in place" : "copied") << ", cut at " << cut;
            EXPECT_EQ(r.buffered(), 0u);
        }
    }
}

// Frames read in place come out of the caller's bytes, not a copy; one cut by the arrival's end comes
// out of the reader's buffer once the rest arrives, and a new arrival read in place before the
// reader is drained keeps the bytes not yet read.
TEST(FrameReader, InPlaceFramesPointIntoTheArrival) {
    const Bytes a = frame(3, {1, 2}), b = frame(4, {5, 6, 7});
    Bytes first = a;
    first.insert(first.end(), b.begin(), b.begin() + 3);
    com::net::FrameReader r;
    r.readInPlace(first);
    auto f = r.next();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->payload.data(), first.data() + 4);
    EXPECT_FALSE(r.next());
    EXPECT_EQ(r.buffered(), 3u);
    const Bytes rest(b.begin() + 3, b.end());
    Bytes second = rest;
    const Bytes c = frame(5, {8});
    second.insert(second.end(), c.begin(), c.end());
    r.readInPlace(second);
    f = r.next();
    ASSERT_TRUE(f);
    EXPECT_EQ(Got({f->cmd, Bytes(f->payload.begin(), f->payload.end())}), (Got{4, {5, 6, 7}}));
    // Not drained: the next arrival keeps the frame still unread in `second`.
    const Bytes d = frame(6, {});
    r.readInPlace(d);
    second.assign(second.size(), 0xEE);
    EXPECT_EQ(drain(r), (std::vector<Got>{{5, {8}}, {6, {}}}));
}

// A header that announces more than has arrived holds the frame back; clear() forgets the partial frame.
TEST(FrameReader, PartialFrameWaitsAndClearForgetsIt) {
    com::net::FrameReader r;
    const Bytes big = frame(14001, Bytes(65535, 1));
    r.append({big.data(), big.size() - 1});
    EXPECT_FALSE(r.next());
    EXPECT_EQ(r.buffered(), big.size() - 1);
    r.clear();
    const Bytes small = frame(2, {9});
    r.append(small);
    EXPECT_EQ(drain(r), (std::vector<Got>{{2, {9}}}));
}
