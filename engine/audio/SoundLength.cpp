/*
 * Works out how long a sound plays from its container and frame headers alone. lengthFromHeaders
 * picks the reader by the leading tag and treats whatever is neither RIFF nor Ogg as possible MP3.
 * WAV divides the data size by the byte rate, Ogg reads the sample position of its last usable
 * page, and MP3 adds up its frames one by one. The small helpers on top do the little-endian reads
 * and header checks for these readers.
 */
#include "engine/audio/SoundLength.h"

#include <cstring>

namespace engine::sound {
namespace {

// Assembled byte by byte, so alignment and host byte order do not matter: 44 ac 00 00 gives 44100.
// The caller must make sure that four bytes are there. The cast keeps the top byte from being
// shifted into the sign bit of an int.
std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint64_t le64(const std::uint8_t* p) {
    return le32(p) | (static_cast<std::uint64_t>(le32(p + 4)) << 32);
}
// A tag that would run past the end is a mismatch, so callers can test short input directly.
bool tagAt(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

struct OggPage {
    std::uint64_t granule = 0;
    std::size_t bodyOffset = 0;
    std::size_t bodySize = 0;
};

// A page is a 27-byte header, a table of segment sizes and the body. The body size is the sum of
// the table, so entries 255, 255 and 10 make 520 bytes. A page that does not fit completely into
// the input is refused.
std::optional<OggPage> oggPageAt(std::span<const std::uint8_t> b, std::size_t at) {
    if (!tagAt(b, at, "OggS") || at + 27 > b.size()) return std::nullopt;
    const std::size_t segments = b[at + 26];
    if (at + 27 + segments > b.size()) return std::nullopt;
    OggPage page;
    page.granule = le64(b.data() + at + 6);
    page.bodyOffset = at + 27 + segments;
    for (std::size_t i = 0; i < segments; ++i) page.bodySize += b[at + 27 + i];
    if (page.bodyOffset + page.bodySize > b.size()) return std::nullopt;
    return page;
}

// MPEG audio frame header: returns {frame bytes, samples, sample rate} or nothing.
struct MpegFrame {
    std::size_t bytes = 0;
    int samples = 0;
    int rate = 0;
};

std::optional<MpegFrame> mpegFrameAt(std::span<const std::uint8_t> b, std::size_t at) {
    if (at + 4 > b.size()) return std::nullopt;
    const std::uint8_t* h = b.data() + at;
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) return std::nullopt;
    const int version = (h[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layer = (h[1] >> 1) & 3;    // 1: III, 2: II, 3: I
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    const int padding = (h[2] >> 1) & 1;
    // Refuses reserved values, and bitrate index 0, whose frame size the header does not tell.
    // Index 15 would also lie outside the table below.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    static constexpr int kRates[3] = {44100, 48000, 32000};
    static constexpr int kBitrates[2][3][15] = {
        // MPEG 1: layer I, II, III
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        // MPEG 2 and 2.5
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    const bool mpeg1 = version == 3;
    const int layerIndex = 3 - layer;  // 0: I, 1: II, 2: III
    const int bitrate = kBitrates[mpeg1 ? 0 : 1][layerIndex][bitrateIndex] * 1000;
    int rate = kRates[rateIndex];
    // The table holds MPEG 1 rates; 44100 becomes 22050 for MPEG 2 and 11025 for MPEG 2.5.
    if (version == 2) rate /= 2;
    if (version == 0) rate /= 4;
    MpegFrame f;
    f.rate = rate;
    if (layerIndex == 0) {
        f.samples = 384;
        f.bytes = static_cast<std::size_t>((12 * bitrate / rate + padding) * 4);
    } else if (layerIndex == 1 || mpeg1) {
        f.samples = 1152;
        // Integer division is intended here: 128 kbit/s at 44100 Hz gives 144 * 128000 / 44100 =
        // 417 bytes, or 418 with padding.
        f.bytes = static_cast<std::size_t>(144 * bitrate / rate + padding);
    } else {
        // Layer III of MPEG 2 and 2.5 carries half the samples of MPEG 1, hence 72 in place of
        // 144.
        f.samples = 576;
        f.bytes = static_cast<std::size_t>(72 * bitrate / rate + padding);
    }
    if (f.bytes < 4) return std::nullopt;
    return f;
}

}  // namespace

std::optional<double> wavLength(std::span<const std::uint8_t> b) {
    if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return std::nullopt;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = le32(b.data() + at + 4);
        const std::size_t body = at + 8;
        if (tagAt(b, at, "fmt ")) {
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            byteRate = le32(b.data() + body + 8);
        } else if (tagAt(b, at, "data")) {
            // The format chunk has to come before the data, since the length cannot be computed
            // without its byte rate.
            if (byteRate == 0) return std::nullopt;
            // A streamed file may carry a too large size; only the bytes present play.
            const std::size_t present = std::min<std::size_t>(size, b.size() - body);
            return static_cast<double>(present) * 1000.0 / byteRate;
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14. The check
        // on next also stops the walk if the sum wraps around.
        const std::size_t next = body + size + (size & 1);
        if (next <= at || next > b.size()) break;
        at = next;
    }
    return std::nullopt;
}

std::optional<double> oggLength(std::span<const std::uint8_t> b) {
    auto first = oggPageAt(b, 0);
    if (!first) return std::nullopt;
    const std::size_t p = first->bodyOffset;
    double rate = 0;
    std::uint64_t preSkip = 0;
    if (first->bodySize >= 16 && b[p] == 1 && tagAt(b, p + 1, "vorbis")) {
        rate = le32(b.data() + p + 12);
    } else if (first->bodySize >= 12 && tagAt(b, p, "OpusHead")) {
        rate = 48000;  // Opus granules always count 48 kHz samples
        preSkip = le16(b.data() + p + 10);
    }
    if (rate <= 0) return std::nullopt;
    // The last page that carries a granule position gives the sample count.
    for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (b[at] == 'O') {
            auto page = oggPageAt(b, at);
            // A granule of all ones means that no packet ends on this page, so the search goes on
            // towards earlier pages.
            if (page && page->granule != ~std::uint64_t{0}) {
                // Opus counts lead-in samples that are not played: granule 48312 with a pre-skip
                // of 312 leaves 48000 samples, or 1000 ms.
                const std::uint64_t samples = page->granule > preSkip ? page->granule - preSkip : 0;
                return static_cast<double>(samples) * 1000.0 / rate;
            }
        }
        if (at == 0) break;
    }
    return std::nullopt;
}

std::optional<double> mp3Length(std::span<const std::uint8_t> b) {
    std::size_t at = 0;
    if (tagAt(b, 0, "ID3") && b.size() >= 10) {
        // ID3 sizes use 7 bits per byte: 00 00 02 01 means 2 * 128 + 1 = 257. The tag's own
        // 10-byte header is not included, nor is the optional footer of the same size.
        const std::size_t size =
            (b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f);
        at = 10 + size + ((b[5] & 0x10) ? 10 : 0);
    }
    // Adding up frames stays right when the bitrate varies; 1152 samples at 44100 Hz add about
    // 26.12 ms.
    double ms = 0;
    int frames = 0;
    while (at + 4 <= b.size()) {
        if (tagAt(b, at, "TAG")) break;  // ID3v1 trailer
        auto f = mpegFrameAt(b, at);
        // The first frame must be followed by another one (or the end), so stray sync bytes do not count.
        if (f && frames == 0 && at + f->bytes < b.size() && !mpegFrameAt(b, at + f->bytes)) f.reset();
        if (!f) {
            // Moves a single byte to find the next frame, which also steps over junk between
            // frames.
            ++at;
            if (frames == 0 && at > 65536) break;  // no audio near the start: not MP3
            continue;
        }
        // A frame cut short at the end still plays what it holds; count it whole.
        ms += f->samples * 1000.0 / f->rate;
        ++frames;
        at += f->bytes;
    }
    if (frames == 0) return std::nullopt;
    return ms;
}

std::optional<double> lengthFromHeaders(std::span<const std::uint8_t> bytes) {
    if (tagAt(bytes, 0, "RIFF")) return wavLength(bytes);
    if (tagAt(bytes, 0, "OggS")) return oggLength(bytes);
    return mp3Length(bytes);
}

}  // namespace engine::sound
