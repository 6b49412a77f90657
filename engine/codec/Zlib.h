#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// zlib (RFC 1950) and raw deflate (RFC 1951) streams. Inflating refuses output beyond a cap, so a small
// hostile stream cannot expand into gigabytes; corrupt, truncated or trailing input throws engine::Error.
class Zlib {
public:
    enum class Format { Zlib, Raw };
    static constexpr std::size_t kDefaultMaxOutput = std::size_t{256} << 20;

    struct Options {
        Format format = Format::Zlib;
        std::size_t maxOutput = kDefaultMaxOutput;
        // When the inflated size is known, libdeflate decodes straight into a buffer of that size; a stream
        // that inflates to more is an error.
        std::size_t knownSize = 0;
        bool sizeKnown = false;
        // Otherwise, the first guess of the inflated size as a multiple of the input (a stream that
        // inflates to more is decoded again into a larger buffer).
        std::size_t ratioGuess = 4;
    };

    // Inflated bytes in storage that was not zeroed before the inflater wrote it.
    struct Buffer {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t size = 0;
        std::span<const std::uint8_t> span() const { return {bytes.get(), size}; }
    };

    // "zlib" or "raw deflate", as the errors name a format.
    static const char* formatName(Format f);
    // Throws the error of inflated data beyond `cap`.
    [[noreturn]] static void capExceeded(std::size_t cap);

    // libdeflate in one call; with an unknown size it guesses a buffer and grows it until the stream fits.
    static std::vector<std::uint8_t> inflate(std::span<const std::uint8_t> in, const Options& options);
    // The same checks and errors, into a Buffer: no byte is written twice when the guess fits.
    static Buffer inflateBuffer(std::span<const std::uint8_t> in, const Options& options);
    static std::vector<std::uint8_t> inflate(std::span<const std::uint8_t> in) {
        return inflate(in, Options());
    }
    // zlib's incremental inflater: grows the output as it goes, never decodes a byte twice.
    static std::vector<std::uint8_t> inflateStreaming(std::span<const std::uint8_t> in,
                                                      const Options& options);
    static std::vector<std::uint8_t> inflateStreaming(std::span<const std::uint8_t> in) {
        return inflateStreaming(in, Options());
    }
    // level 0..9, or -1 for zlib's default.
    static std::vector<std::uint8_t> deflate(std::span<const std::uint8_t> in, int level = -1,
                                             Format format = Format::Zlib);
};

}  // namespace engine
