#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/codec/Zlib.h"

struct inflate_state;

namespace engine {

// A zlib or raw deflate stream inflated a step at a time, so that the output read so far can be used
// while the rest is inflated. The output of earlier steps never moves: when the stream outgrows its
// storage, later output goes to a larger copy and the earlier storage is kept until this object goes.
// The same options, cap and errors as Zlib::inflateBuffer.
class InflateSteps {
public:
    InflateSteps(std::span<const std::uint8_t> in, const Zlib::Options& options);
    ~InflateSteps();
    InflateSteps(const InflateSteps&) = delete;
    InflateSteps& operator=(const InflateSteps&) = delete;

    // Inflates about `bytes` more output (less at the end of the stream) and returns all output so far.
    // Throws engine::Error on a corrupt, truncated or over-long stream, or one with trailing bytes.
    std::span<const std::uint8_t> step(std::size_t bytes);
    // The output so far.
    std::span<const std::uint8_t> output() const { return {out_.bytes.get(), out_.size}; }
    bool ended() const { return ended_; }
    // The whole output, once ended: every step's spans stay valid as long as this object lives.
    const Zlib::Buffer& buffer() const { return out_; }

private:
    void grow();

    Zlib::Options options_;
    std::span<const std::uint8_t> in_;
    std::size_t inUsed_ = 0;  // handed to the inflater
    std::size_t capacity_ = 0;
    std::size_t bound_ = 0;
    Zlib::Buffer out_;
    std::vector<std::unique_ptr<std::uint8_t[]>> outgrown_;
    std::unique_ptr<inflate_state> state_;
    bool ended_ = false;
};

}  // namespace engine
