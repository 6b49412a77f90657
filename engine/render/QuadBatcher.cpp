/*
 * Sorts the quads of a frame into batches that can be drawn together, while what lies on top stays
 * on top. `find` picks a pending batch with the help of `joins`; when it gives null, the caller
 * opens one with `start`, and `add` then appends the quad's corners, clip and box. `batches_` is
 * kept in drawing order. `recycle` moves its entries to `spare_`, from where `start` takes them up
 * again with the capacity of their vectors.
 */
#include "engine/render/QuadBatcher.h"

#include <algorithm>

namespace engine {
namespace {

// Strict comparisons: boxes that share just an edge do not overlap.
bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_FRect unite(const SDL_FRect& a, const SDL_FRect& b) {
    const float l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.x + a.w, b.x + b.w) - l, std::max(a.y + a.h, b.y + b.h) - t};
}

}  // namespace

bool QuadBatcher::joins(const Batch& batch, const Key& key, const Texture* texture) const {
    // A textured quad also needs the version the batch began with, since after an edit the same id
    // stands for other pixels.
    if (key == batch.key) return !texture || texture->pixelBuffer()->version == batch.version;
    if (key.blend != batch.key.blend || (key.textureId == 0) == (batch.key.textureId == 0)) return false;
    if (mixKinds_) return true;
    // The quad without a texture samples the white texel of the batch's texture, which a filter would tint.
    if (key.textureId == 0) {
        auto pixels = batch.pixels.lock();
        return !batch.key.filtered && pixels && pixels->whiteX >= 0;
    }
    return !key.filtered && texture->pixelBuffer()->whiteX >= 0;
}

QuadBatcher::Batch* QuadBatcher::find(const Key& key, const Texture* texture, const SDL_FRect& box) {
    // The earliest that takes it: runs of overlapping pairs (a frame and its picture, item after item)
    // then draw as two batches, not one per pair.
    Batch* into = nullptr;
    const std::size_t n = batches_.size();
    for (std::size_t k = 0; k < n && k < kLookBack; ++k) {
        Batch& candidate = batches_[n - 1 - k];
        // Tested before the overlap: a batch that covers the box may still take the quad, which is
        // appended after the batch's own. With pending batches A then B, where B covers the box,
        // the walk stops at B and A is not reached, even if its key fits.
        if (joins(candidate, key, texture)) into = &candidate;
        if (overlap(candidate.bounds, box) &&
            std::any_of(candidate.boxes.begin(), candidate.boxes.end(),
                        [&](const SDL_FRect& q) { return overlap(q, box); }))
            break;
    }
    return into;
}

bool QuadBatcher::stale(const Texture& texture) const {
    const std::uint64_t id = texture.pixelBuffer()->id, version = texture.pixelBuffer()->version;
    return std::any_of(batches_.begin(), batches_.end(),
                       [&](const Batch& p) { return p.key.textureId == id && p.version != version; });
}

bool QuadBatcher::holds(std::uint64_t textureId) const {
    return std::any_of(batches_.begin(), batches_.end(),
                       [&](const Batch& b) { return b.key.textureId == textureId; });
}

QuadBatcher::Batch& QuadBatcher::start(const Key& key, const Texture* texture) {
    if (spare_.empty()) spare_.emplace_back();
    // The reference returned points into `batches_`, so the next `start` may invalidate it.
    batches_.push_back(std::move(spare_.back()));
    spare_.pop_back();
    Batch& b = batches_.back();
    b.key = key;
    b.texture = nullptr;
    b.pixels = texture ? texture->pixelBuffer() : nullptr;
    b.version = texture ? texture->pixelBuffer()->version : 0;
    return b;
}

void QuadBatcher::add(Batch& batch, const std::array<SDL_Vertex, 4>& quad, bool untextured,
                      const std::optional<SDL_Rect>& clip, const SDL_FRect& box) {
    const int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), quad.begin(), quad.end());
    for (int i : {0, 1, 2, 1, 3, 2}) batch.indices.push_back(base + i);
    batch.untextured.push_back(untextured);
    batch.clips.push_back(clip ? *clip : SDL_Rect{0, 0, -1, -1});
    batch.clipped = batch.clipped || clip;
    // `recycle` leaves the old bounds standing, so the first box has to replace them, not be
    // united with them.
    batch.bounds = batch.boxes.empty() ? box : unite(batch.bounds, box);
    batch.boxes.push_back(box);
}

void QuadBatcher::recycle() {
    for (Batch& b : batches_) {
        b.vertices.clear();
        b.indices.clear();
        b.untextured.clear();
        b.clips.clear();
        b.clipped = false;
        b.boxes.clear();
        b.pixels.reset();
        spare_.push_back(std::move(b));
    }
    batches_.clear();
}

}  // namespace engine
