#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/RenderSupport.h"
#include "engine/render/Texture.h"

namespace engine {

// The pending batches of a frame: which batch a quad goes into, apart from how batches are drawn. A quad
// joins the earliest pending batch that takes it unless a quad of a later batch overlaps it, so that what
// is on top stays on top. Makes no SDL calls; the renderer sets each batch's texture handle and draws them.
class QuadBatcher {
public:
    struct Key {
        std::uint64_t textureId = 0;  // 0: untextured
        BlendMode blend = BlendMode::Normal;
        bool filtered = false;
        ColorMatrix filter;
        Smoothing smoothing = Smoothing::Bilinear;
        bool operator==(const Key&) const = default;
    };
    // Quads of one key waiting to be drawn, with the screen boxes they cover.
    struct Batch {
        Key key;
        SDL_Texture* texture = nullptr;  // the renderer's copy, set by the renderer
        std::weak_ptr<PixelBuffer> pixels;
        std::uint64_t version = 0;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<bool> untextured;  // per quad
        std::vector<SDL_Rect> clips;   // per quad: its clip, or w < 0 for none
        bool clipped = false;          // some quad has a clip
        std::vector<SDL_FRect> boxes;  // per quad
        SDL_FRect bounds{0, 0, 0, 0};
    };
    static constexpr std::size_t kLookBack = 48;

    // With `mixKinds`, quads with and without a texture share batches freely (a renderer that draws each
    // quad of a batch on its own); else a quad without a texture joins a textured batch only through the
    // white texel of unfiltered pixels.
    void setMixKinds(bool mixKinds) { mixKinds_ = mixKinds; }

    // The batch the quad of this key over `box` (pixels it may touch) goes into, or null for a new one.
    Batch* find(const Key& key, const Texture* texture, const SDL_FRect& box);
    // Whether a pending batch holds an older version of the texture's pixels.
    bool stale(const Texture& texture) const;
    bool holds(std::uint64_t textureId) const;
    // A new batch of the key at the end, its texture handle unset.
    Batch& start(const Key& key, const Texture* texture);
    static void add(Batch& batch, const std::array<SDL_Vertex, 4>& quad, bool untextured,
                    const std::optional<SDL_Rect>& clip, const SDL_FRect& box);

    bool empty() const { return batches_.empty(); }
    const Batch& back() const { return batches_.back(); }
    std::vector<Batch>& pending() { return batches_; }
    // Empties the pending batches, keeping their storage for the next ones.
    void recycle();
    // Drops the pending batches undrawn.
    void drop() { batches_.clear(); }

private:
    // Whether a quad with this key can go into the batch: the same key, or a quad without a texture in a
    // batch of one (and the other way round) when the batch can draw it in its place.
    bool joins(const Batch& batch, const Key& key, const Texture* texture) const;

    bool mixKinds_ = false;
    std::vector<Batch> batches_;  // in drawing order
    std::vector<Batch> spare_;
};

}  // namespace engine
