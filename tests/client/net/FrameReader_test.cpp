#include <gtest/gtest.h>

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
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        com::net::FrameReader r;
        r.append({stream.data(), cut});
        auto got = drain(r);
        r.append({stream.data() + cut, stream.size() - cut});
        for (auto& g : drain(r)) got.push_back(g);
        EXPECT_EQ(got, want) << "cut at " << cut;
        EXPECT_EQ(r.buffered(), 0u);
    }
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
