#include "client/com/net/FrameReader.h"

namespace com::net {

void FrameReader::append(std::span<const std::uint8_t> bytes) {
    // Drop what was handed out before the buffer grows, so it holds at most one partial frame plus
    // the new bytes.
    if (pos_ > 0) {
        buf_.erase(buf_.begin(), buf_.begin() + static_cast<std::ptrdiff_t>(pos_));
        pos_ = 0;
    }
    // Room for the largest frame from the start: the buffer is allocated once, not as frames grow.
    if (buf_.capacity() < largestFrame) buf_.reserve(largestFrame + bytes.size());
    buf_.insert(buf_.end(), bytes.begin(), bytes.end());
}

std::optional<FrameReader::Frame> FrameReader::next() {
    const std::size_t left = buf_.size() - pos_;
    if (left < 4) return std::nullopt;
    const std::uint8_t* p = buf_.data() + pos_;
    const std::size_t length = (std::size_t(p[0]) << 8) | p[1];
    if (left < 4 + length) return std::nullopt;
    Frame frame{(int(p[2]) << 8) | p[3], std::span<const std::uint8_t>(p + 4, length)};
    pos_ += 4 + length;
    return frame;
}

void FrameReader::clear() {
    buf_.clear();
    pos_ = 0;
}

}  // namespace com::net
