#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace com::net {

// Cuts the server's byte stream into frames (u16 length, u16 command, payload). Bytes arrive in any
// cuts; a frame is handed out once all of it is there. Kept free of sockets so the framing can be
// tested and fuzzed on its own.
class FrameReader {
public:
    // Header and the largest payload a u16 length gives.
    static constexpr std::size_t largestFrame = 4 + 65535;

    struct Frame {
        int cmd = 0;
        // Points into the reader's buffer or into the bytes given to readInPlace(): valid until the
        // reader's next call, and as long as those bytes are.
        std::span<const std::uint8_t> payload;
    };

    // Copies the bytes; the caller may drop them at once.
    void append(std::span<const std::uint8_t> bytes);
    // Reads the frames that are whole in `bytes` where they lie, without a copy; only a frame that the
    // end of `bytes` cuts is copied, when next() reaches it. The caller keeps the bytes alive and
    // unchanged until next() has returned nothing (or clear()).
    void readInPlace(std::span<const std::uint8_t> bytes);
    // The next whole frame, or nothing while its bytes are still to come.
    std::optional<Frame> next();
    void clear();
    // Bytes received and not yet handed out as frames.
    std::size_t buffered() const { return buf_.size() - pos_ + in_.size(); }

private:
    // Moves the caller's bytes not yet read into the buffer.
    void keepRest();
    // Moves bytes from the caller's into the buffer until it holds `want`; false while they fall short.
    bool fill(std::size_t want);

    // A cut frame waits here, from pos_; bytes before pos_ were handed out.
    std::vector<std::uint8_t> buf_;
    std::size_t pos_ = 0;
    // The caller's bytes given to readInPlace() and not read yet.
    std::span<const std::uint8_t> in_;
};

}  // namespace com::net
