#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/QuadBatcher.h"
#include "engine/render/RenderSupport.h"

namespace engine {

// RenderSupport on an SDL_Renderer. Stage points are scaled to output pixels by the content scale.
// Consecutive quads with the same root texture, blend mode and filter go out as one SDL_RenderGeometry call.
// On the software renderer a batch's upright textured quads go out as region copies instead: its
// geometry path reads the wrong texels (or crashes) for regions far into a large texture.
class SdlRenderer final : public RenderSupport {
public:
    // Software renderer on an offscreen surface of the given pixel size; needs no display.
    static std::unique_ptr<SdlRenderer> createHeadless(int pixelWidth, int pixelHeight,
                                                       float contentScale = 1);
    // A window with an accelerated renderer (software when none is available). Throws when no window opens.
    static std::unique_ptr<SdlRenderer> createWindow(const std::string& title, int pixelWidth,
                                                     int pixelHeight, float contentScale = 1);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(Color clear = {0, 0, 0, 255});
    // Draws what is pending and shows the frame (window) or leaves it in the surface (headless).
    void endFrame();
    // Sends the pending batch to SDL now.
    void flush();

    // Why a batch went out: the next quad needed another texture, sampling, blend or filter, or a quad
    // with or without a texture followed the other kind; a clip, a render target, a changed texture or
    // the frame's end; or a call of flush().
    enum class FlushReason {
        Texture,
        Untextured,
        Blend,
        Filter,
        Smoothing,
        Clip,
        Target,
        Invalidate,
        FrameEnd,
        Other
    };
    static constexpr int kFlushReasons = static_cast<int>(FlushReason::Other) + 1;
    static const char* flushReasonName(FlushReason reason);
    // Draw calls of the last finished frame by the reason their batch ended.
    const std::array<int, kFlushReasons>& flushReasonsLastFrame() const { return reasonsLastFrame_; }

    void drawQuad(const Texture* texture, const std::array<Vertex, 4>& corners, BlendMode blend,
                  const ColorMatrix* filter) override;
    void drawQuad(const Texture* texture, const std::array<Vertex, 4>& corners, BlendMode blend,
                  const ColorMatrix* filter, Smoothing smoothing) override;
    void pushClip(const Rectangle& stageRect) override;
    void popClip() override;
    Ptr<Texture> renderToTexture(int width, int height,
                                 const std::function<void(RenderSupport&)>& draw) override;

    // Writes the last finished frame as PNG. In window mode the frame is kept only with
    // setKeepLastFrame(true).
    void screenshot(const std::string& path);
    // The last finished frame as an RGBA texture of output pixels (same rule as screenshot).
    Ptr<Texture> lastFrame();
    void setKeepLastFrame(bool keep) { keepLastFrame_ = keep; }

    int drawCallsLastFrame() const { return drawCallsLastFrame_; }
    int drawCallsThisFrame() const { return drawCalls_; }
    float contentScale() const { return scale_; }
    void setContentScale(float scale);
    int pixelWidth() const;
    int pixelHeight() const;
    // Output size in stage points.
    float stageWidth() const { return static_cast<float>(pixelWidth()) / scale_; }
    float stageHeight() const { return static_cast<float>(pixelHeight()) / scale_; }
    bool headless() const { return surface_ != nullptr; }

    // Drops the GPU copies of a pixel buffer whose bytes were changed in place.
    void invalidate(std::uint64_t pixelId);
    // GPU copies currently held (plain textures and filtered copies).
    std::size_t cachedTextureCount() const { return textures_.size(); }
    std::size_t cachedFilterCount() const { return filtered_.size(); }
    // A filtered copy unused for this many frames is released (animated filters would grow the cache
    // forever).
    static constexpr int kFilterCacheFrames = 30;

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }

private:
    SdlRenderer() = default;
    struct GpuTexture {
        std::weak_ptr<PixelBuffer> pixels;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsedFrame = 0;
        std::uint64_t version = 0;  // of the pixels copied
    };
    using BatchKey = QuadBatcher::Key;
    using Batch = QuadBatcher::Batch;
    using FilterKey = std::pair<std::uint64_t, std::array<float, 20>>;

    SDL_Texture* gpuTexture(const Texture& texture);
    SDL_Texture* filteredTexture(const Texture& texture, const ColorMatrix& filter);
    SDL_Texture* upload(PixelBuffer& pixels, const ColorMatrix* filter);
    // Brings a copy up to the pixels' version, copying only the changed rectangles when it can.
    void update(GpuTexture& copy, PixelBuffer& pixels);
    // Bytes of pixels to read, `pitch` bytes a row; a locked copy is unlocked when they go.
    struct Bytes {
        const std::uint8_t* data = nullptr;
        int pitch = 0;
        SDL_Texture* locked = nullptr;
        Bytes() = default;
        Bytes(Bytes&& o) noexcept : data(o.data), pitch(o.pitch), locked(std::exchange(o.locked, nullptr)) {}
        Bytes(const Bytes&) = delete;
        Bytes& operator=(const Bytes&) = delete;
        ~Bytes();
    };
    // The pixels' own bytes, or the software copy's when the pixels' were freed after upload.
    Bytes bytesOf(PixelBuffer& pixels);
    void releaseUnused();
    void flush(FlushReason reason);
    static FlushReason breakReason(const BatchKey& from, const BatchKey& next);
    // A new batch of the key, with the renderer's copy of the texture.
    Batch& startBatch(const BatchKey& key, const Texture* texture, const ColorMatrix* filter);
    void draw(Batch& batch);
    void applyBlend(SDL_Texture* texture, BlendMode blend);
    // Draws one quad of a batch (four vertices) on the software renderer, within `clip` (none: the
    // whole target), which is already the renderer's.
    void copyQuad(const Batch& batch, const SDL_Vertex* corners, const SDL_Rect* clip);
    // Same for a quad without a texture: its colour over its rectangle, or its two triangles.
    void fillQuad(BlendMode blend, const SDL_Vertex* corners, const SDL_Rect* clip);
    // One colour over a rectangle, blended as `blend` (already the renderer's draw blend mode).
    void fillRect(BlendMode blend, const SDL_FRect& dst, SDL_Color colour, const SDL_Rect* clip);
    // The texture coordinates of the white texel of the pixels.
    static SDL_FPoint whiteUV(const PixelBuffer& pixels);
    // One colour when every pixel of the rectangle of the batch's pixels is the same, remembered per region.
    const SDL_Color* uniformColour(const Batch& batch, const SDL_Rect& src);
    // Sets the renderer's clip the quad needs (none when it was cut already), drawing what is pending
    // first when the clip set so far would not do.
    void useClip(const std::optional<SDL_Rect>& needs, const std::array<SDL_Vertex, 4>& quad);
    SDL_Surface* readTarget(int w, int h);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* kept_ = nullptr;  // window mode copy of the last frame
    bool keepLastFrame_ = false;
    bool videoInit_ = false;
    bool software_ = false;
    float scale_ = 1;

    std::map<std::uint64_t, GpuTexture> textures_;
    std::map<FilterKey, GpuTexture> filtered_;

    QuadBatcher batcher_;  // the quads of the frame not drawn yet
    // Smoothly stretched regions, made once (the software renderer would stretch them again in every
    // frame): (pixels id, 0, x, y, w, h, stretched w, h) -> the stretched copy.
    std::map<std::array<std::uint64_t, 8>, GpuTexture> stretched_;
    std::size_t stretchedPixels_ = 0;
    static constexpr std::size_t kStretchedPixels = 8u << 20;
    SDL_Texture* stretchedCopy(const Batch& batch, const SDL_Rect& src, int w, int h);
    // Regions checked for one colour: (pixels id, x, y, w, h) -> whether they are, the colour, and the
    // version of the pixels checked.
    struct Uniform {
        bool one = false;
        SDL_Color colour{0, 0, 0, 0};
        std::uint64_t version = 0;
    };
    std::map<std::array<std::uint64_t, 5>, Uniform> uniform_;
    // Whole textures of at most this many pixels checked for one colour, by pixels id.
    static constexpr int kTinyPixels = 64;
    std::map<std::uint64_t, Uniform> tiny_;
    // The colour of a tiny texture of one colour, else null.
    const SDL_Color* tinyColour(PixelBuffer& pixels);

    struct ClipState {
        Rectangle rect;  // in pixels of the current target
        bool empty = false;
    };
    std::vector<ClipState> clips_;
    std::optional<SDL_Rect> appliedClip_;     // set on the renderer, in pixels of the current target
    int targetWidth_ = 0, targetHeight_ = 0;  // pixels of the current target

    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;
    std::array<int, kFlushReasons> reasons_{};
    std::array<int, kFlushReasons> reasonsLastFrame_{};
    std::uint64_t frame_ = 0;
    bool frameFinished_ = false;
};

}  // namespace engine
