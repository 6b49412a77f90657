#include "client/com/net/FrameReader.h"

#include <algorithm>

namespace com::net {

namespace {

std::size_t lengthAt(const std::uint8_t* p) {
    return (std::size_t(p[0]) << 8) | p[1];
}

int cmdAt(const std::uint8_t* p) {
    return (int(p[2]) << 8) | p[3];
}

}  // namespace

void FrameReader::append(std::span<const std::uint8_t> bytes) {
    keepRest();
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

void FrameReader::readInPlace(std::span<const std::uint8_t> bytes) {
    keepRest();
    if (pos_ == buf_.size()) {
        buf_.clear();
        pos_ = 0;
    }
    in_ = bytes;
}

void FrameReader::keepRest() {
    if (in_.empty()) return;
    if (pos_ > 0) {
        buf_.erase(buf_.begin(), buf_.begin() + static_cast<std::ptrdiff_t>(pos_));
        pos_ = 0;
    }
    if (buf_.capacity() < largestFrame) buf_.reserve(largestFrame + in_.size());
    buf_.insert(buf_.end(), in_.begin(), in_.end());
    in_ = {};
}

bool FrameReader::fill(std::size_t want) {
    const std::size_t have = buf_.size() - pos_;
    if (have >= want) return true;
    const std::size_t take = std::min(want - have, in_.size());
    buf_.insert(buf_.end(), in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(take));
    in_ = in_.subspan(take);
    return have + take == want;
}

std::optional<FrameReader::Frame> FrameReader::next() {
    if (pos_ < buf_.size()) {
        // A frame begun in the buffer is completed there from the caller's bytes.
        if (!fill(4)) return std::nullopt;
        const std::size_t length = lengthAt(buf_.data() + pos_);
        if (!fill(4 + length)) return std::nullopt;
        const std::uint8_t* p = buf_.data() + pos_;
        pos_ += 4 + length;
        return Frame{cmdAt(p), {p + 4, length}};
    }
    if (in_.size() >= 4 && in_.size() >= 4 + lengthAt(in_.data())) {
        const std::uint8_t* p = in_.data();
        const std::size_t length = lengthAt(p);
        in_ = in_.subspan(4 + length);
        return Frame{cmdAt(p), {p + 4, length}};
    }
    keepRest();
    return std::nullopt;
}

void FrameReader::clear() {
    buf_.clear();
    pos_ = 0;
    in_ = {};
}

}  // namespace com::net
