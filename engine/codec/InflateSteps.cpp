#include "engine/codec/InflateSteps.h"

#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Error.h"

namespace engine {

namespace {
// The inflater counts its output in 32 bits.
constexpr std::size_t kMostOutput = std::numeric_limits<std::uint32_t>::max();
}  // namespace

InflateSteps::InflateSteps(std::span<const std::uint8_t> in, const Zlib::Options& options)
    : options_(options), in_(in), state_(std::make_unique<inflate_state>()) {
    options_.maxOutput = std::min(options_.maxOutput, kMostOutput);
    if (options_.sizeKnown && options_.knownSize > options_.maxOutput) Zlib::capExceeded(options_.maxOutput);
    // Deflate cannot expand data more than about 1032:1, which bounds the guess.
    bound_ = std::min(options_.maxOutput, in.size() * std::size_t{1032} + 64);
    capacity_ = options_.sizeKnown
                    ? options_.knownSize
                    : std::min(bound_, std::max<std::size_t>(
                                           in.size() * std::max<std::size_t>(options_.ratioGuess, 1), 4096));
    // One byte past the capacity, right after the output so that the inflater's history stays whole,
    // shows whether a stream that fills the capacity goes on.
    out_.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(capacity_ + 1);
    isal_inflate_init(state_.get());
    state_->crc_flag = options_.format == Zlib::Format::Zlib ? ISAL_ZLIB : ISAL_DEFLATE;
}

InflateSteps::~InflateSteps() = default;

void InflateSteps::grow() {
    if (options_.sizeKnown)
        throw Error("Zlib: stream inflates to more than the expected " + std::to_string(options_.knownSize) +
                    " bytes");
    if (capacity_ >= bound_) {
        if (bound_ == options_.maxOutput) Zlib::capExceeded(options_.maxOutput);
        throw Error(std::string("Zlib: corrupt ") + Zlib::formatName(options_.format) + " stream");
    }
    capacity_ = std::min(bound_, std::max<std::size_t>(capacity_ * 4, 4096));
    auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity_ + 1);
    std::memcpy(larger.get(), out_.bytes.get(), out_.size);
    outgrown_.push_back(std::move(out_.bytes));
    out_.bytes = std::move(larger);
}

std::span<const std::uint8_t> InflateSteps::step(std::size_t bytes) {
    const std::size_t goal = out_.size + std::max<std::size_t>(bytes, 1);
    while (!ended_ && out_.size < goal) {
        inflate_state& s = *state_;
        if (s.avail_in == 0 && inUsed_ < in_.size()) {
            const std::size_t chunk = std::min<std::size_t>(in_.size() - inUsed_, std::size_t{1} << 30);
            s.next_in = const_cast<std::uint8_t*>(in_.data() + inUsed_);
            s.avail_in = static_cast<std::uint32_t>(chunk);
            inUsed_ += chunk;
        }
        const bool full = out_.size == capacity_;
        const std::size_t room = full ? 1 : std::min(capacity_, goal) - out_.size;
        s.next_out = out_.bytes.get() + out_.size;
        s.avail_out = static_cast<std::uint32_t>(room);
        const std::size_t inBefore = s.avail_in;
        const int r = isal_inflate(&s);
        const std::size_t wrote = room - s.avail_out;
        out_.size += wrote;
        // A byte past the capacity: the stream needs more room, or is longer than it may be.
        if (full && wrote) grow();
        if (r < 0 || r == ISAL_NEED_DICT)
            throw Error(std::string("Zlib: corrupt or truncated ") + Zlib::formatName(options_.format) +
                        " stream");
        if (s.block_state == ISAL_BLOCK_FINISH) {
            // The inflater may have read whole bytes past the stream's end into its bit buffer.
            const std::size_t buffered =
                s.read_in_length > 0 ? static_cast<std::size_t>(s.read_in_length) / 8 : 0;
            const std::size_t trailing = s.avail_in + buffered + (in_.size() - inUsed_);
            if (trailing)
                throw Error(std::string("Zlib: ") + std::to_string(trailing) + " trailing bytes after the " +
                            Zlib::formatName(options_.format) + " stream");
            if (options_.sizeKnown && out_.size != options_.knownSize)
                throw Error("Zlib: stream inflates to " + std::to_string(out_.size) + " bytes, expected " +
                            std::to_string(options_.knownSize));
            ended_ = true;
            break;
        }
        // Room left with no input left, or a call that moved nothing: the stream stops short.
        const bool starved = s.avail_out > 0 && s.avail_in == 0 && inUsed_ == in_.size();
        if (starved || (wrote == 0 && s.avail_in == inBefore))
            throw Error(std::string("Zlib: corrupt or truncated ") + Zlib::formatName(options_.format) +
                        " stream");
    }
    return output();
}

}  // namespace engine
