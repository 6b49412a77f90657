#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/geom/Point.h"
#include "engine/geom/Rectangle.h"

namespace engine {

// Pixels of a root texture, RGBA bytes in memory order, not premultiplied.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t id = 0;  // unique per buffer; the renderer keys its GPU copies by it

    // A change of the bytes in place: the buffer's version after it and the rectangle it touched.
    struct Change {
        std::uint64_t version = 0;
        int x = 0, y = 0, w = 0, h = 0;
    };
    static constexpr std::size_t kKeptChanges = 64;
    std::uint64_t version = 0;
    // The latest changes, oldest first: a copy older than the first is copied whole.
    std::vector<Change> changes;
    // A fully opaque white texel (pixel x, y), or -1: quads without a texture can then be drawn from it in
    // a batch of this texture.
    int whiteX = -1, whiteY = -1;

    // Notes that the bytes of the rectangle were changed in place.
    void markChanged(int x, int y, int w, int h);

    // Pixels made when first needed (an image decoded once it is drawn or read): `rgba` stays empty until
    // ensureDecoded() fills it from `decode`, which gives width * height * 4 bytes.
    struct Source {
        std::mutex mutex;
        std::function<std::vector<std::uint8_t>()> decode;
        std::atomic<bool> filled{false};
        bool released = false;
    };
    std::shared_ptr<Source> source;

    // Fills `rgba` from the source when it is not filled; the first thread that asks decodes, others wait.
    // A failing decode leaves the pixels transparent, with a warning.
    void ensureDecoded() {
        if (source && !source->filled.load(std::memory_order_acquire)) decodeNow();
    }
    // Whether `rgba` holds the pixels (always, without a source).
    bool decoded() const { return !source || source->filled.load(std::memory_order_acquire); }
    // Frees `rgba` once, when the source can make the same bytes again (never changed in place, decoded
    // without failure); ensureDecoded() then decodes anew, and pixels asked for again stay (their caller
    // may change them). Not while another thread reads them.
    bool releaseDecoded();

private:
    void decodeNow();
};

// A root texture (owns pixels) or a region of another texture (a sub-texture of an atlas).
// Sizes are in points; `scale` is pixels per point of the root.
class Texture {
public:
    static Ptr<Texture> fromPixels(int width, int height, std::vector<std::uint8_t> rgba, float scale = 1);
    static Ptr<Texture> solid(int width, int height, std::uint32_t rgba);
    // A root texture of known size whose pixels `decode` fills when they are first asked for (pixels(),
    // sharedPixels()); a failing decode leaves them transparent, with a warning.
    static Ptr<Texture> deferred(int width, int height, float scale,
                                 std::function<std::vector<std::uint8_t>()> decode);
    // `region` in the parent's points; `frame` places the trimmed region in a larger logical frame
    // (frame.x/y are usually <= 0); `rotated` means the region is stored turned 90 degrees clockwise.
    static Ptr<Texture> fromRegion(const Ptr<Texture>& parent, Rectangle region,
                                   std::optional<Rectangle> frame = std::nullopt, bool rotated = false);

    float width() const { return frame_ ? frame_->width : region_.width; }
    float height() const { return frame_ ? frame_->height : region_.height; }
    // Size of the stored region, without the frame.
    float regionWidth() const { return rotated_ ? region_.height : region_.width; }
    float regionHeight() const { return rotated_ ? region_.width : region_.height; }
    const std::optional<Rectangle>& frame() const { return frame_; }
    bool rotated() const { return rotated_; }
    float scale() const { return scale_; }
    // The name it is served under (atlas region or file name); empty for made-up textures.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const PixelBuffer& pixels() const {
        pixels_->ensureDecoded();
        return *pixels_;
    }
    const Ptr<PixelBuffer>& sharedPixels() const {
        pixels_->ensureDecoded();
        return pixels_;
    }
    // The root's buffer without decoding it: its size, id, version and white texel; `rgba` is empty while
    // the pixels wait for their first use.
    const Ptr<PixelBuffer>& pixelBuffer() const { return pixels_; }
    // Whether the pixels wait for their first use.
    bool deferredPixels() const { return !pixels_->decoded(); }
    // Maps (u, v) in [0,1] over this texture's region to (u, v) over the root pixels.
    Point rootUV(float u, float v) const;
    // Region in root pixels (unrotated storage rectangle).
    Rectangle rootPixelRect() const { return rootRect_; }
    // The pixels of the stored region alone (as stored, not turned), in a buffer of their own.
    PixelBuffer regionPixels() const;

private:
    Ptr<PixelBuffer> pixels_;
    Rectangle region_;    // in parent points, as given
    Rectangle rootRect_;  // storage rectangle in root pixels
    std::optional<Rectangle> frame_;
    bool rotated_ = false;
    float scale_ = 1;
    std::string name_;
};

}  // namespace engine
