// ByteArray reads and zlib/raw inflate of arbitrary bytes. The first byte picks the options; libdeflate,
// zlib and the stepped inflater must agree whenever they accept a stream.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/codec/ByteArray.h"
#include "engine/codec/InflateSteps.h"
#include "engine/codec/Zlib.h"
#include "engine/core/Error.h"

namespace {

void byteArrayOps(const std::uint8_t* data, std::size_t size) {
    engine::ByteArray b(data, size);
    try {
        // setPosition can move backwards, so the walk is bounded by steps as well.
        for (std::size_t steps = 0; b.bytesAvailable() && steps < 4 * size + 16; ++steps) {
            switch (b.readU8() % 9) {
                case 0:
                    b.readU16();
                    break;
                case 1:
                    b.readI32();
                    break;
                case 2:
                    b.readF64();
                    break;
                case 3:
                    b.readUTF();
                    break;
                case 4:
                    b.readBytes(b.readU8());
                    break;
                case 5:
                    b.setPosition(b.readU16());
                    break;
                case 6:
                    b.writeU32(0xDEADBEEF);
                    break;
                case 7:
                    b.setLength(b.readU8());
                    break;
                default:
                    b.readUTFBytes(b.readU8());
                    break;
            }
        }
    } catch (const engine::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    std::span<const std::uint8_t> stream(data + 1, size - 1);
    byteArrayOps(data, size);

    engine::Zlib::Options o;
    o.format = (mode & 1) ? engine::Zlib::Format::Raw : engine::Zlib::Format::Zlib;
    o.maxOutput = (mode & 2) ? 4096 : (8u << 20);
    std::vector<std::uint8_t> fast, slow;
    bool fastOk = false, slowOk = false;
    try {
        fast = engine::Zlib::inflate(stream, o);
        fastOk = true;
    } catch (const engine::Error&) {
    }
    try {
        slow = engine::Zlib::inflateStreaming(stream, o);
        slowOk = true;
    } catch (const engine::Error&) {
    }
    if (fastOk && slowOk && fast != slow) {
        std::fprintf(stderr, "libdeflate and zlib disagree: %zu vs %zu bytes\n", fast.size(), slow.size());
        std::abort();
    }
    // The unzeroed buffer goes the vector's way: the same bytes, or an error as well.
    try {
        const engine::Zlib::Buffer b = engine::Zlib::inflateBuffer(stream, o);
        if (!fastOk || !std::equal(fast.begin(), fast.end(), b.span().begin(), b.span().end())) std::abort();
    } catch (const engine::Error&) {
        if (fastOk) std::abort();
    }
    // In steps of 1 to 128 bytes, from a guess of the size that is often too small.
    try {
        engine::Zlib::Options stepped = o;
        stepped.ratioGuess = 1;
        engine::InflateSteps steps(stream, stepped);
        while (!steps.ended()) steps.step(1 + (mode >> 1) % 128);
        const auto out = steps.output();
        if (slowOk && !std::equal(slow.begin(), slow.end(), out.begin(), out.end())) {
            std::fprintf(stderr, "the stepped inflater and zlib disagree: %zu vs %zu bytes\n", out.size(),
                         slow.size());
            std::abort();
        }
    } catch (const engine::Error&) {
    }
    if (slowOk) {
        // The exact-size path accepts the true size and refuses one byte less.
        o.sizeKnown = true;
        o.knownSize = slow.size();
        try {
            if (engine::Zlib::inflate(stream, o) != slow) std::abort();
        } catch (const engine::Error&) {
        }
        if (!slow.empty()) {
            o.knownSize = slow.size() - 1;
            bool refused = false;
            try {
                engine::Zlib::inflate(stream, o);
            } catch (const engine::Error&) {
                refused = true;
            }
            if (!refused) std::abort();
        }
    }
    if (mode & 4 && stream.size() < 4096) {
        auto packed = engine::Zlib::deflate(stream, (mode >> 4) % 10, o.format);
        engine::Zlib::Options back;
        back.format = o.format;
        if (engine::Zlib::inflate(packed, back) != std::vector<std::uint8_t>(stream.begin(), stream.end()))
            std::abort();
    }
    return 0;
}
