/*
 * Runs the same streams through the ways of inflating, namely inflate, inflateStreaming,
 * inflateBuffer and InflateSteps, which must agree on output, on the output cap and on what they
 * refuse. Two helpers turn the results of the last two into plain vectors, so that shared loops
 * and tables can drive them. Input comes from fixed hex strings or from deflate over repeatable
 * sample data.
 */
#include "engine/codec/Zlib.h"

#include "engine/codec/InflateSteps.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Error.h"

using engine::Zlib;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes fromHex(const std::string& h) {
    Bytes out;
    // Takes two digits per byte; the i + 1 bound leaves out a single digit at the end.
    for (std::size_t i = 0; i + 1 < h.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
    return out;
}

std::string asText(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

Bytes sample(std::size_t n) {
    Bytes b(n);
    std::uint32_t x = 1;
    for (auto& c : b) {
        // A fixed seed gives the same bytes on every run, and the unsigned arithmetic wraps by
        // definition. The index uses the upper bits because the low bits of such a generator
        // repeat quickly. The first round gives x = 1103527590, x >> 16 = 16838 and 16838 % 11 =
        // 8, a space. The modulus equals the number of characters, so the literal's closing zero
        // is never picked.
        x = x * 1103515245 + 12345;
        c = static_cast<std::uint8_t>("abcdefgh  \n"[(x >> 16) % 11]);
    }
    return b;
}

// inflateBuffer with the vector form of the other two, so that the three share the tables of cases.
Bytes inflateToBuffer(std::span<const std::uint8_t> in, const Zlib::Options& o) {
    // Kept in a local so that the span stays valid while its bytes are copied.
    const Zlib::Buffer b = Zlib::inflateBuffer(in, o);
    return Bytes(b.span().begin(), b.span().end());
}

// InflateSteps in steps of 777 bytes, in the same vector form. Each step's output must stay where it
// was, unchanged, while later steps grow the storage.
Bytes inflateInSteps(std::span<const std::uint8_t> in, const Zlib::Options& o) {
    engine::InflateSteps steps(in, o);
    std::vector<std::pair<std::span<const std::uint8_t>, Bytes>> added;  // each step's new bytes
    while (!steps.ended()) {
        const std::size_t before = steps.output().size();
        // step returns all output so far, not just the new part. If 777 bytes were out before,
        // subspan(777) leaves what this step added.
        const auto out = steps.step(777).subspan(before);
        added.emplace_back(out, Bytes(out.begin(), out.end()));
    }
    // Compared only after the last step, when the storage has grown as far as it will.
    for (const auto& [span, copy] : added) EXPECT_TRUE(std::equal(span.begin(), span.end(), copy.begin()));
    return Bytes(steps.output().begin(), steps.output().end());
}

Zlib::Options opts(Zlib::Format f = Zlib::Format::Zlib, std::size_t cap = Zlib::kDefaultMaxOutput) {
    Zlib::Options o;
    o.format = f;
    o.maxOutput = cap;
    return o;
}

}  // namespace

TEST(Zlib, InflatesKnownStreams) {
    // Made with python3: zlib.compress(b"hello hello hello hello, zlib!", 9) and a raw (-15) compressobj.
    const Bytes z = fromHex("78dacb48cdc9c957c840277514aa7232931401ad000acf");
    const Bytes raw = fromHex("2b4a2c5748494dcb492c49552849ad28512842130000");
    EXPECT_EQ(asText(Zlib::inflate(z)), "hello hello hello hello, zlib!");
    EXPECT_EQ(asText(Zlib::inflateStreaming(z)), "hello hello hello hello, zlib!");
    EXPECT_EQ(asText(Zlib::inflate(raw, opts(Zlib::Format::Raw))), "raw deflate text raw deflate text");
    EXPECT_EQ(asText(Zlib::inflateStreaming(raw, opts(Zlib::Format::Raw))),
              "raw deflate text raw deflate text");
    Zlib::Options known;
    known.sizeKnown = true;
    // The exact length of the text. A known size is a promise that is checked: with 29 further
    // down, the same stream is refused.
    known.knownSize = 30;
    EXPECT_EQ(Zlib::inflate(z, known).size(), 30u);
    EXPECT_EQ(inflateInSteps(z, known).size(), 30u);
    Zlib::Options none = known;
    // Zero with sizeKnown set means an empty result, not an unknown size, which is why the flag is
    // separate.
    none.knownSize = 0;
    EXPECT_TRUE(inflateInSteps(Zlib::deflate({}), none).empty());
    known.knownSize = 29;
    EXPECT_THROW(Zlib::inflate(z, known), engine::Error);
    EXPECT_THROW(Zlib::inflateStreaming(z, known), engine::Error);
    EXPECT_THROW(inflateInSteps(z, known), engine::Error);
    EXPECT_EQ(asText(inflateInSteps(z, opts())), "hello hello hello hello, zlib!");
    EXPECT_EQ(asText(inflateInSteps(raw, opts(Zlib::Format::Raw))), "raw deflate text raw deflate text");
}

TEST(Zlib, DeflateRoundTripsBothFormatsAndSizes) {
    // 70000 exceeds the 65535 bytes that one stored deflate block can hold, so level 0 has to
    // split it.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{70000}, std::size_t{1} << 20}) {
        Bytes in = sample(n);
        for (auto f : {Zlib::Format::Zlib, Zlib::Format::Raw}) {
            // In zlib 0 stores without compressing, 1 is fastest, -1 selects the default and 9
            // compresses hardest. 10, tried at the end, is outside that range.
            for (int level : {0, 1, -1, 9}) {
                Bytes packed = Zlib::deflate(in, level, f);
                EXPECT_EQ(Zlib::inflate(packed, opts(f)), in) << n << " level " << level;
                EXPECT_EQ(Zlib::inflateStreaming(packed, opts(f)), in) << n << " level " << level;
                EXPECT_EQ(inflateToBuffer(packed, opts(f)), in) << n << " level " << level;
                EXPECT_EQ(inflateInSteps(packed, opts(f)), in) << n << " level " << level;
            }
        }
    }
    EXPECT_EQ(Zlib::deflate({}, 6)[0], 0x78);
    EXPECT_THROW(Zlib::deflate({}, 10), engine::Error);
}

TEST(Zlib, RefusesOutputBeyondTheCap) {
    Bytes zeros(4u << 20, 0);
    Bytes bomb = Zlib::deflate(zeros, 9);
    // Makes sure the input is tiny compared with the 4 MiB it expands to, so that a cap on the
    // output is what stops it.
    ASSERT_LT(bomb.size(), 8000u);
    using Inflate = std::vector<std::uint8_t> (*)(std::span<const std::uint8_t>, const Zlib::Options&);
    for (Inflate inflate : {Inflate(&Zlib::inflate), Inflate(&Zlib::inflateStreaming),
                            Inflate(&inflateToBuffer), Inflate(&inflateInSteps)}) {
        // 1u << 20 is the 1048576 expected in the message.
        auto o = opts(Zlib::Format::Zlib, 1u << 20);
        try {
            inflate(bomb, o);
            ADD_FAILURE() << "inflated past the cap";
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find("cap of 1048576"), std::string::npos) << e.what();
        }
        // The cap is inclusive: output of exactly that size passes, and a cap one byte lower
        // fails.
        o.maxOutput = zeros.size();
        EXPECT_EQ(inflate(bomb, o).size(), zeros.size());
        o.maxOutput = zeros.size() - 1;
        EXPECT_THROW(inflate(bomb, o), engine::Error);
    }
}

TEST(Zlib, CorruptTruncatedAndTrailingInputFail) {
    Bytes good = Zlib::deflate(sample(5000), 6);
    Bytes badHeader = good;
    // The low four bits of the first byte name the method. 8 is deflate, and 0x79 turns it into 9.
    badHeader[0] = 0x79;
    Bytes badChecksum = good;
    // The last byte belongs to the Adler-32 checksum, so the data itself still decodes and only
    // the final comparison can fail.
    badChecksum.back() ^= 1;
    // Five bytes remove the four of the checksum and one of the compressed data.
    Bytes truncated(good.begin(), good.end() - 5);
    Bytes trailing = good;
    // The stream before this byte is complete and valid; anything after its end must be reported,
    // not ignored.
    trailing.push_back(0);
    for (const auto& [what, bytes] : std::vector<std::pair<const char*, Bytes>>{{"header", badHeader},
                                                                                {"checksum", badChecksum},
                                                                                {"truncated", truncated},
                                                                                {"trailing", trailing},
                                                                                {"empty", {}},
                                                                                {"garbage", {1, 2, 3, 4}}}) {
        EXPECT_THROW(Zlib::inflate(bytes), engine::Error) << what;
        EXPECT_THROW(Zlib::inflateStreaming(bytes), engine::Error) << what;
        EXPECT_THROW(Zlib::inflateBuffer(bytes, opts()), engine::Error) << what;
        EXPECT_THROW(inflateInSteps(bytes, opts()), engine::Error) << what;
    }
}
