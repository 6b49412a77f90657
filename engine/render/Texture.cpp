/*
 * Builds textures as lightweight views onto shared pixel buffers, and controls when a buffer's
 * bytes exist in memory. A texture holds a buffer, a scale and its storage rectangle in that
 * buffer's pixels; sub-textures reuse the parent's buffer and differ only in region, frame and
 * rotation. A deferred buffer starts without bytes: decodeNow() fills it under the source's mutex,
 * and releaseDecoded() can empty it again so that a later decode refills it. Edits bump the
 * buffer's version, which also rules out releasing it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Atomic, so buffers created on several threads still get distinct ids; the first is 1.
std::uint64_t nextId() {
    static std::atomic<std::uint64_t> id{1};
    return id++;
}
}  // namespace

// Needs a non-null source. Failure doesn't reach the caller: the buffer ends up filled either way.
void PixelBuffer::decodeNow() {
    std::lock_guard lock(source->mutex);
    // A thread that waited for the mutex while another decoded finds the work done here.
    if (source->filled.load(std::memory_order_relaxed)) return;
    const std::size_t size = static_cast<std::size_t>(width) * height * 4;
    try {
        if (!source->decode) throw Error("no pixels to decode");
        rgba = source->decode();
        if (rgba.size() != size) throw Error("decoded pixels do not match the image's size");
    } catch (const std::exception& e) {
        log::warn(std::string("texture: ") + e.what() + "; drawn transparent");
        // Keeps the size every reader computes from width and height. Clearing decode below also
        // makes releaseDecoded() refuse this buffer.
        rgba.assign(size, 0);
        source->decode = nullptr;  // the same bytes would fail again
    }
    // Stored last with release order, so a thread that sees the flag through an acquire load also
    // sees the finished bytes.
    source->filled.store(true, std::memory_order_release);
}

// Succeeds at most once per source. Changed pixels (version above 0) are kept, since decoding
// again would lose the edits.
bool PixelBuffer::releaseDecoded() {
    if (!source || version != 0) return false;
    std::lock_guard lock(source->mutex);
    if (!source->decode || source->released || !source->filled.load(std::memory_order_relaxed)) return false;
    source->released = true;
    source->filled.store(false, std::memory_order_release);
    // Swapping with a temporary frees the memory; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(rgba);
    return true;
}

// Each rectangle is stored with the version it produced, oldest dropped first. If the list starts
// at version 5, a copy at version 4 can catch up from it, but one at 3 cannot.
void PixelBuffer::markChanged(int x, int y, int w, int h) {
    ++version;
    if (changes.size() >= kKeptChanges) changes.erase(changes.begin());
    changes.push_back({version, x, y, w, h});
}

Ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint8_t> rgba, float scale) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        throw Error("texture: pixel data does not match " + std::to_string(width) + "x" +
                    std::to_string(height));
    auto t = std::make_shared<Texture>();
    t->pixels_ = std::make_shared<PixelBuffer>(PixelBuffer{width, height, std::move(rgba), nextId()});
    t->scale_ = scale > 0 ? scale : 1;
    // The region is in points, the root rectangle in pixels: 200x100 pixels at scale 2 give a
    // 100x50 region.
    t->region_ = {0, 0, width / t->scale_, height / t->scale_};
    t->rootRect_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    return t;
}

// The size must be known up front, because layout and texture coordinates use it before any
// decode; decodeNow() rejects bytes that don't match it.
Ptr<Texture> Texture::deferred(int width, int height, float scale,
                               std::function<std::vector<std::uint8_t>()> decode) {
    if (width <= 0 || height <= 0)
        throw Error("texture: bad size " + std::to_string(width) + "x" + std::to_string(height));
    auto t = std::make_shared<Texture>();
    t->pixels_ = std::make_shared<PixelBuffer>(PixelBuffer{width, height, {}, nextId()});
    t->pixels_->source = std::make_shared<PixelBuffer::Source>();
    t->pixels_->source->decode = std::move(decode);
    t->scale_ = scale > 0 ? scale : 1;
    t->region_ = {0, 0, width / t->scale_, height / t->scale_};
    t->rootRect_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    return t;
}

// The colour is packed with red in the top byte: 0xff000080 is half-transparent red.
Ptr<Texture> Texture::solid(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = (rgba >> 24) & 0xff;
        px[i + 1] = (rgba >> 16) & 0xff;
        px[i + 2] = (rgba >> 8) & 0xff;
        px[i + 3] = rgba & 0xff;
    }
    return fromPixels(width, height, std::move(px));
}

Ptr<Texture> Texture::fromRegion(const Ptr<Texture>& parent, Rectangle region, std::optional<Rectangle> frame,
                                 bool rotated) {
    if (!parent) throw Error("texture: sub-texture of a null texture");
    auto t = std::make_shared<Texture>();
    t->pixels_ = parent->pixels_;
    t->scale_ = parent->scale_;
    t->region_ = region;
    t->frame_ = frame;
    t->rotated_ = rotated;
    // Storage rectangle in root pixels; a rotated region is stored with width and height swapped.
    const float s = parent->scale_;
    // At scale 2, a rotated region (10, 20, 30, 40) is stored at (20, 40) with size 80x60.
    Rectangle stored{region.x * s, region.y * s, (rotated ? region.height : region.width) * s,
                     (rotated ? region.width : region.height) * s};
    // Atlases nest one level; a region of a region is placed from the parent's storage origin.
    stored.x += parent->rootRect_.x;
    stored.y += parent->rootRect_.y;
    t->rootRect_ = stored;
    return t;
}

// Copies the region as stored, so a rotated one stays turned.
PixelBuffer Texture::regionPixels() const {
    const auto& root = pixels();
    const int x0 = std::clamp(static_cast<int>(std::lround(rootRect_.x)), 0, root.width);
    const int y0 = std::clamp(static_cast<int>(std::lround(rootRect_.y)), 0, root.height);
    // Rounds the far edge rather than the width, so neighbouring regions share a border: x 10.4
    // with width 5.2 covers pixels 10 to 15. The lower bound x0 keeps the width from going
    // negative.
    const int x1 = std::clamp(static_cast<int>(std::lround(rootRect_.x + rootRect_.width)), x0, root.width);
    const int y1 = std::clamp(static_cast<int>(std::lround(rootRect_.y + rootRect_.height)), y0, root.height);
    PixelBuffer out;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = y0; y < y1; ++y) {
        const auto* row = &root.rgba[(static_cast<std::size_t>(y) * root.width + x0) * 4];
        std::copy(row, row + static_cast<std::ptrdiff_t>(out.width) * 4,
                  out.rgba.begin() + static_cast<std::ptrdiff_t>(y - y0) * out.width * 4);
    }
    return out;
}

// Maps 0..1 within the region to 0..1 across the whole buffer. For a rotated region stored at (20,
// 40, 80, 60) in a 200x200 buffer, (0, 0) becomes storage (1, 0), giving (0.5, 0.2).
Point Texture::rootUV(float u, float v) const {
    const float pw = static_cast<float>(pixels_->width), ph = static_cast<float>(pixels_->height);
    float lu = u, lv = v;
    if (rotated_) {
        // Stored turned 90 degrees clockwise: logical (u, v) sits at storage (1 - v, u).
        lu = 1 - v;
        lv = u;
    }
    return {(rootRect_.x + lu * rootRect_.width) / pw, (rootRect_.y + lv * rootRect_.height) / ph};
}

}  // namespace engine
