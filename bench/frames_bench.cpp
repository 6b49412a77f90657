// Server frames of realistic mixes cut into arrivals, through the client's framing and the message
// catalogue into messages, against memcpy of the same bytes in the same loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "FieldFiller.h"
#include "bench/SideBySide.h"
#include "client/com/net/FrameReader.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/data/s/SGet_all_hero.h"
#include "client/game/net/data/s/SGet_game_coin.h"
#include "client/game/net/data/s/SGet_game_diamond.h"
#include "client/game/net/data/s/SMailList.h"

namespace {

namespace s = game::net::data::s;
using Bytes = std::vector<std::uint8_t>;

template <class M>
void appendFrame(Bytes& out, std::uint32_t seed, std::size_t topCount = 0) {
    M m;
    catalogue_support::FieldFiller fill(seed, topCount);
    m.visitFields(fill);
    const auto bytes = m.serialize();
    const auto& payload = bytes.data();
    if (payload.size() > 65535) throw std::runtime_error("bench message too large for a frame");
    out.push_back(static_cast<std::uint8_t>(payload.size() >> 8));
    out.push_back(static_cast<std::uint8_t>(payload.size()));
    out.push_back(static_cast<std::uint8_t>(M::CMD >> 8));
    out.push_back(static_cast<std::uint8_t>(M::CMD & 0xff));
    out.insert(out.end(), payload.begin(), payload.end());
}

struct Stream {
    Bytes bytes;
    std::size_t messages = 0;
};

// Small pushes only: money changes and chat lines.
Stream smallPushes() {
    Stream st;
    for (std::uint32_t i = 0; i < 2000; ++i) {
        switch (i % 3) {
            case 0:
                appendFrame<s::SGet_game_coin>(st.bytes, i);
                break;
            case 1:
                appendFrame<s::SGet_game_diamond>(st.bytes, i);
                break;
            default:
                appendFrame<s::SChat>(st.bytes, i);
        }
        ++st.messages;
    }
    return st;
}

// Large messages: a hero list, a mail list of 100 and a battle record, repeated.
Stream largeMessages() {
    Stream st;
    for (std::uint32_t i = 0; i < 20; ++i) {
        appendFrame<s::SGet_all_hero>(st.bytes, i, 40);
        appendFrame<s::SMailList>(st.bytes, i, 100);
        appendFrame<s::SBattle>(st.bytes, i, 60);
        st.messages += 3;
    }
    return st;
}

// The arrivals a socket would see: cuts of at most one TCP segment.
constexpr std::size_t kArrival = 1448;

// Heap allocations made by this program, counted by the replaced global operator new.
std::atomic<std::size_t> allocations{0};

// One pass of the stream through the framing and the catalogue, as the client's transport decodes it
// (each message in an arena of its own); returns the messages decoded.
std::size_t decodeOnce(const Stream& st) {
    std::size_t decoded = 0;
    com::net::FrameReader reader;
    for (std::size_t pos = 0; pos < st.bytes.size(); pos += kArrival) {
        reader.readInPlace({st.bytes.data() + pos, std::min(kArrival, st.bytes.size() - pos)});
        while (auto f = reader.next()) {
            auto m = game::net::data::AddCmd::getClassByModule(f->cmd)->decode(f->payload);
            benchmark::DoNotOptimize(m);
            ++decoded;
        }
    }
    return decoded;
}

// memcpy of the same bytes in the same arrivals.
void copyOnce(const Stream& st, Bytes& target) {
    for (std::size_t pos = 0; pos < st.bytes.size(); pos += kArrival)
        std::memcpy(target.data() + pos, st.bytes.data() + pos, std::min(kArrival, st.bytes.size() - pos));
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
}

// The decode and memcpy of the same bytes taken in turns in one loop: each iteration's decode CPU time
// over the copy's just before it (the median and the spread of those ratios), with the decode's messages
// and bytes per second and its heap allocations per message.
void decodeStream(benchmark::State& state, const Stream& st) {
    game::net::data::AddCmd::init();
    Bytes target(st.bytes.size());
    std::vector<double> ratios, copies;
    std::size_t decoded = 0, allocated = 0;
    for (auto _ : state) {
        double start = bench::threadSeconds();
        copyOnce(st, target);
        const double copySeconds = bench::threadSeconds() - start;
        const std::size_t before = allocations.load(std::memory_order_relaxed);
        start = bench::threadSeconds();
        decoded += decodeOnce(st);
        const double decodeSeconds = bench::threadSeconds() - start;
        allocated += allocations.load(std::memory_order_relaxed) - before;
        state.SetIterationTime(decodeSeconds);
        ratios.push_back(decodeSeconds / std::max(copySeconds, 1e-9));
        copies.push_back(copySeconds);
    }
    if (decoded != st.messages * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("a message was lost");
    const bench::Spread r = bench::spreadOf(ratios);
    const double copySeconds = bench::spreadOf(copies).median;
    state.counters["x_memcpy"] = r.median;
    state.counters["x_low"] = r.low;
    state.counters["x_high"] = r.high;
    state.counters["memcpy_mb_per_s"] = static_cast<double>(st.bytes.size()) / copySeconds / 1e6;
    state.counters["allocs_per_msg"] = static_cast<double>(allocated) / static_cast<double>(decoded);
    state.counters["bytes_per_msg"] = static_cast<double>(st.bytes.size()) / static_cast<double>(st.messages);
    state.SetBytesProcessed(static_cast<std::int64_t>(st.bytes.size()) * state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(st.messages) * state.iterations());
}

const Stream& small() {
    static const Stream st = smallPushes();
    return st;
}
const Stream& large() {
    static const Stream st = largeMessages();
    return st;
}

void BM_FramesSmallPushes(benchmark::State& state) {
    decodeStream(state, small());
}
void BM_FramesLargeMessages(benchmark::State& state) {
    decodeStream(state, large());
}
BENCHMARK(BM_FramesSmallPushes)->UseManualTime();
BENCHMARK(BM_FramesLargeMessages)->UseManualTime();

}  // namespace

// The replaced pair below is malloc and free underneath; GCC cannot see that through the inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

BENCHMARK_MAIN();
