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
        // Points into the reader's buffer: valid until the next append() or clear().
        std::span<const std::uint8_t> payload;
    };

    void append(std::span<const std::uint8_t> bytes);
    // The next whole frame, or nothing while its bytes are still to come.
    std::optional<Frame> next();
    void clear();
    // Bytes received and not yet handed out as frames.
    std::size_t buffered() const { return buf_.size() - pos_; }

private:
    std::vector<std::uint8_t> buf_;
    std::size_t pos_ = 0;
};

}  // namespace com::net
