/*
 * Inflates and deflates whole buffers in memory, either zlib-wrapped or as raw deflate. inflate()
 * and inflateBuffer() share inflateInto(), which decodes in one libdeflate call and starts over
 * with more room when the output does not fit; inflateStreaming() uses zlib and keeps what it has
 * decoded while the output grows. All three refuse output beyond maxOutput and input left over
 * after the stream.
 */
#include "engine/codec/Zlib.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Error.h"

namespace engine {

const char* Zlib::formatName(Format f) {
    return f == Format::Zlib ? "zlib" : "raw deflate";
}

void Zlib::capExceeded(std::size_t cap) {
    throw Error("Zlib: inflated data exceeds the cap of " + std::to_string(cap) + " bytes");
}

namespace {

// Lets unique_ptr free the decompressor on every way out of inflateInto(), the throws included.
struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// libdeflate into storage from `reserve(capacity)`, which returns where to write; returns the size written.
template <class Reserve>
std::size_t inflateInto(std::span<const std::uint8_t> in, const Zlib::Options& o, Reserve reserve) {
    std::unique_ptr<libdeflate_decompressor, DecompressorFree> d(libdeflate_alloc_decompressor());
    if (!d) throw Error("Zlib: cannot allocate a decompressor");
    // Refused before any output memory is reserved.
    if (o.sizeKnown && o.knownSize > o.maxOutput) Zlib::capExceeded(o.maxOutput);

    // Deflate cannot expand data more than about 1032:1, which bounds the guess.
    const std::size_t bound = std::min(o.maxOutput, in.size() * std::size_t{1032} + 64);
    // A known size is used exactly as given. Otherwise the first guess is the input size times
    // ratioGuess, at least 4096 and at most bound: 1000 bytes with a ratio of 4 try 4096, 16384,
    // 65536, 262144 and last 1032064, if maxOutput allows that much.
    std::size_t capacity =
        o.sizeKnown ? o.knownSize
                    : std::min(bound, std::max<std::size_t>(
                                          in.size() * std::max<std::size_t>(o.ratioGuess, 1), 4096));
    for (;;) {
        // Each attempt decodes from the start of the input, so reserve() need not keep earlier
        // contents.
        std::uint8_t* out = reserve(capacity);
        std::size_t used = 0, produced = 0;
        libdeflate_result r = o.format == Zlib::Format::Zlib
                                  ? libdeflate_zlib_decompress_ex(d.get(), in.data(), in.size(), out,
                                                                  capacity, &used, &produced)
                                  : libdeflate_deflate_decompress_ex(d.get(), in.data(), in.size(), out,
                                                                     capacity, &used, &produced);
        if (r == LIBDEFLATE_SUCCESS) {
            // The _ex calls also succeed when the stream ends before the input does, so leftovers
            // have to be caught here.
            if (used != in.size())
                throw Error(std::string("Zlib: ") + std::to_string(in.size() - used) +
                            " trailing bytes after the " + Zlib::formatName(o.format) + " stream");
            return produced;
        }
        if (r != LIBDEFLATE_INSUFFICIENT_SPACE)
            throw Error(std::string("Zlib: corrupt or truncated ") + Zlib::formatName(o.format) + " stream");
        // The buffer had exactly the expected size, so lack of space means a longer stream and a
        // retry is pointless.
        if (o.sizeKnown)
            throw Error("Zlib: stream inflates to more than the expected " + std::to_string(o.knownSize) +
                        " bytes");
        // No larger buffer is left to try. If bound is the cap, the output is too big for the
        // caller; otherwise the stream asks for more than deflate can expand to, so it must be
        // corrupt.
        if (capacity >= bound) {
            if (bound == o.maxOutput) Zlib::capExceeded(o.maxOutput);
            throw Error(std::string("Zlib: corrupt ") + Zlib::formatName(o.format) + " stream");
        }
        capacity = std::min(bound, capacity * 4);
    }
}

}  // namespace

std::vector<std::uint8_t> Zlib::inflate(std::span<const std::uint8_t> in, const Options& o) {
    std::vector<std::uint8_t> out;
    // The lambda sizes the vector for each attempt, and the outer resize then trims it to the
    // bytes produced.
    out.resize(inflateInto(in, o, [&](std::size_t capacity) {
        out.resize(capacity);
        return out.data();
    }));
    return out;
}

Zlib::Buffer Zlib::inflateBuffer(std::span<const std::uint8_t> in, const Options& o) {
    Buffer out;
    out.size = inflateInto(in, o, [&](std::size_t capacity) {
        // Skips the zero fill that a vector's resize does. The allocation can be larger than
        // out.size, and only the first out.size bytes are written data.
        out.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
        return out.bytes.get();
    });
    return out;
}

std::vector<std::uint8_t> Zlib::inflateStreaming(std::span<const std::uint8_t> in, const Options& o) {
    z_stream z{};
    // 15 window bits expect the zlib header and checksum; the negative value means raw deflate
    // with the same window.
    if (inflateInit2(&z, o.format == Format::Zlib ? 15 : -15) != Z_OK)
        throw Error("Zlib: inflateInit failed");
    // Declared after a successful init, so that inflateEnd() runs on each exit from here on.
    struct End {
        z_stream* z;
        ~End() { inflateEnd(z); }
    } end{&z};

    std::vector<std::uint8_t> out;
    std::size_t chunk = std::min(o.maxOutput, std::max<std::size_t>(in.size() * 4, 4096));
    // The spare byte lets a stream of the expected size end in the first buffer without filling
    // it.
    if (o.sizeKnown) chunk = std::min(o.maxOutput, o.knownSize + 1);
    std::size_t remaining = in.size();
    z.next_in = const_cast<Bytef*>(in.data());
    for (;;) {
        // zlib counts input in a uInt, so it is fed in slices of at most 1 GiB. The slices are
        // contiguous, so next_in is set just once.
        if (z.avail_in == 0 && remaining) {
            z.avail_in = static_cast<uInt>(std::min<std::size_t>(remaining, 1u << 30));
            remaining -= z.avail_in;
        }
        std::size_t have = out.size();
        if (have >= o.maxOutput) {
            // Full up to the cap: accept only a stream that ends here.
            std::uint8_t probe = 0;
            // One spare byte shows whether more output follows: a stream end with the byte unused
            // fits the cap exactly, and a filled byte goes over it. If neither happens, inflate()
            // may still be reading the trailer, so the loop goes round again.
            z.next_out = &probe;
            z.avail_out = 1;
            int r = ::inflate(&z, Z_NO_FLUSH);
            if (r == Z_STREAM_END && z.avail_out == 1) break;
            if (z.avail_out == 0) Zlib::capExceeded(o.maxOutput);
            if (r != Z_OK && r != Z_BUF_ERROR)
                throw Error(std::string("Zlib: corrupt stream: ") + (z.msg ? z.msg : "?"));
            if (r == Z_BUF_ERROR && z.avail_in == 0 && !remaining) throw Error("Zlib: truncated stream");
            continue;
        }
        // Growth doubles the total once it reaches chunk: 4096, 8192, 16384 for a chunk of 4096,
        // stopping exactly at maxOutput.
        std::size_t grow = std::min(o.maxOutput - have, std::max(chunk, have));
        grow = std::min<std::size_t>(grow, 1u << 30);
        out.resize(have + grow);
        z.next_out = out.data() + have;
        z.avail_out = static_cast<uInt>(grow);
        int r = ::inflate(&z, Z_NO_FLUSH);
        // Trimmed to what was written, because the next round appends at out.size().
        out.resize(have + grow - z.avail_out);
        if (r == Z_STREAM_END) break;
        // Z_BUF_ERROR only says that no progress was possible; it is final here because there is
        // no input left to feed.
        if (r == Z_BUF_ERROR && z.avail_in == 0 && !remaining)
            throw Error(std::string("Zlib: truncated ") + Zlib::formatName(o.format) + " stream");
        if (r != Z_OK && r != Z_BUF_ERROR)
            throw Error(std::string("Zlib: corrupt ") + Zlib::formatName(o.format) +
                        " stream: " + (z.msg ? z.msg : "?"));
    }
    if (z.avail_in || remaining)
        throw Error(std::string("Zlib: ") + std::to_string(z.avail_in + remaining) +
                    " trailing bytes after the " + Zlib::formatName(o.format) + " stream");
    if (o.sizeKnown && out.size() != o.knownSize)
        throw Error("Zlib: stream inflates to " + std::to_string(out.size()) + " bytes, expected " +
                    std::to_string(o.knownSize));
    return out;
}

std::vector<std::uint8_t> Zlib::deflate(std::span<const std::uint8_t> in, int level, Format format) {
    // -1 is let through as zlib's request for its default level.
    if (level < -1 || level > 9)
        throw Error("Zlib: compression level " + std::to_string(level) + " out of 0..9");
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, format == Format::Zlib ? 15 : -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("Zlib: deflateInit failed");
    struct End {
        z_stream* z;
        ~End() { deflateEnd(z); }
    } end{&z};
    std::vector<std::uint8_t> out;
    std::size_t remaining = in.size();
    z.next_in = const_cast<Bytef*>(in.data());
    int r = Z_OK;
    while (r != Z_STREAM_END) {
        if (z.avail_in == 0 && remaining) {
            z.avail_in = static_cast<uInt>(std::min<std::size_t>(remaining, 1u << 30));
            remaining -= z.avail_in;
        }
        std::size_t have = out.size();
        // Sized for the current slice, so one call usually suffices. The minimum leaves room for
        // the few bytes that an empty input still produces.
        std::size_t grow = std::max<std::size_t>(deflateBound(&z, z.avail_in) + 64, 4096);
        grow = std::min<std::size_t>(grow, 1u << 30);
        out.resize(have + grow);
        z.next_out = out.data() + have;
        z.avail_out = static_cast<uInt>(grow);
        // `remaining` is already reduced, so the last slice goes in with Z_FINISH, which is then
        // repeated until zlib reports the stream's end.
        r = ::deflate(&z, remaining ? Z_NO_FLUSH : Z_FINISH);
        out.resize(have + grow - z.avail_out);
        // Z_BUF_ERROR is tolerated because the next round brings fresh output space.
        if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) throw Error("Zlib: deflate failed");
    }
    return out;
}

}  // namespace engine
