/*
 * Draws quads through SDL2 into a window or an offscreen surface, gathering them into batches.
 * `drawQuad` turns corners into pixels, works out the clip and hands the quad to `batcher_`;
 * `flush` draws the pending batches in order, quad by quad on a software renderer and with one
 * geometry call per batch elsewhere. Uploaded, filtered and stretched copies are cached by pixel
 * id and checked against the pixels' version. Changing the target, the applied clip or a copy that
 * a batch points at needs a flush first.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/QuadCrop.h"
#include "engine/render/SurfaceFill.h"
#include "engine/render/TextureLoader.h"

namespace engine {
namespace {

std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

// The clamp comes before the rounding: 255 + 0.5 is cut back to 255, so no value wraps round to 0.
std::uint8_t clampByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

// Applies a colour matrix to one straight-alpha RGBA value.
void filterColor(const ColorMatrix& cm, std::uint8_t* px) {
    const float r = px[0], g = px[1], b = px[2], a = px[3];
    const auto& m = cm.m;
    // Each row needs all four original channels, so the results are gathered here and written back
    // at the end.
    std::uint8_t out[4];
    for (int row = 0; row < 4; ++row) {
        const float* k = &m[static_cast<std::size_t>(row) * 5];
        out[row] = clampByte(k[0] * r + k[1] * g + k[2] * b + k[3] * a + k[4]);
    }
    std::copy(out, out + 4, px);
}

// Whether the rectangle of the pixels may have changed since the version.
bool changedSince(const PixelBuffer& px, std::uint64_t version, const SDL_Rect& r) {
    if (px.version == version) return false;
    // The log must reach back to the change right after `version`, or something may be missing
    // from it. For version 5, a log starting at 6 is complete; one starting at 7 has lost change
    // 6, so the answer has to be yes.
    if (px.changes.empty() || px.changes.front().version > version + 1) return true;
    return std::any_of(px.changes.begin(), px.changes.end(), [&](const PixelBuffer::Change& c) {
        const SDL_Rect touched{c.x, c.y, c.w, c.h};
        return c.version > version && SDL_HasIntersection(&touched, &r);
    });
}

// Rounds the edges, not the size, so that neighbours still meet. With x 10.4 and width 10.4 the
// edges are 10 and 21, and a rectangle that begins at 20.8 also starts at 21. A negative size
// becomes 0.
SDL_Rect toSdlRect(const Rectangle& r) {
    const int l = static_cast<int>(std::lround(r.x)), t = static_cast<int>(std::lround(r.y));
    const int rt = static_cast<int>(std::lround(r.x + r.width)),
              b = static_cast<int>(std::lround(r.y + r.height));
    return {l, t, std::max(0, rt - l), std::max(0, b - t)};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless(int pixelWidth, int pixelHeight,
                                                         float contentScale) {
    if (pixelWidth <= 0 || pixelHeight <= 0) throw Error("renderer: bad headless size");
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    // `fillRect` writes into this surface directly through `blendFillArgb8888`, so the format here
    // has to stay ARGB8888. If a later step throws, the destructor frees what has been made so
    // far.
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) throw Error(sdlError("renderer: offscreen surface"));
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) throw Error(sdlError("renderer: software renderer"));
    r->software_ = true;
    r->batcher_.setMixKinds(true);
    r->setContentScale(contentScale);
    r->targetWidth_ = pixelWidth;
    r->targetHeight_ = pixelHeight;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const std::string& title, int pixelWidth,
                                                       int pixelHeight, float contentScale) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(sdlError("renderer: video"));
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    // Set only once the subsystem is up, so that the destructor gives back just what was taken,
    // also when a step below throws.
    r->videoInit_ = true;
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixelWidth,
                                  pixelHeight, SDL_WINDOW_SHOWN);
    if (!r->window_) throw Error(sdlError("renderer: window"));
    r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r->renderer_) {
        log::warn(sdlError("renderer: no accelerated renderer, using software"));
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->renderer_) throw Error(sdlError("renderer: window renderer"));
    SDL_RendererInfo info;
    // Asked of the renderer itself, not taken from which call succeeded. The answer decides how
    // batches are drawn, how clips are applied and whether texture copies can be locked.
    r->software_ = SDL_GetRendererInfo(r->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The software renderer draws each quad of a batch on its own, so the kinds mix freely.
    r->batcher_.setMixKinds(r->software_);
    r->setContentScale(contentScale);
    r->targetWidth_ = r->pixelWidth();
    r->targetHeight_ = r->pixelHeight();
    return r;
}

// Textures go before their renderer, which would otherwise destroy them itself and leave the
// handles in the maps dangling. The renderer in turn goes before the surface or window it draws
// to.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : filtered_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : stretched_) SDL_DestroyTexture(t.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (kept_) SDL_FreeSurface(kept_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::setContentScale(float scale) {
    // Zero, negative and NaN scales fall back to 1; `drawQuad` and `pushClip` multiply by this
    // without checking.
    scale_ = scale > 0 ? scale : 1;
}

int SdlRenderer::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::beginFrame(Color clear) {
    ++frame_;
    drawCalls_ = 0;
    reasons_.fill(0);
    clips_.clear();
    // The target is reset before the size is read, because SDL reports the size of the current
    // target.
    SDL_SetRenderTarget(renderer_, nullptr);
    targetWidth_ = pixelWidth();
    targetHeight_ = pixelHeight();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // `appliedClip_` mirrors the clip set in SDL. `useClip` compares against the mirror alone, so
    // the two have to change together.
    appliedClip_.reset();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    // The pending batches have to be drawn before the counters are copied, since drawing them
    // still adds to both.
    flush(FlushReason::FrameEnd);
    SDL_RenderFlush(renderer_);
    drawCallsLastFrame_ = drawCalls_;
    reasonsLastFrame_ = reasons_;
    if (window_) {
        // Read before the present, after which the contents of the back buffer are undefined.
        // Without a window nothing is kept, as the offscreen surface itself still holds the frame.
        if (keepLastFrame_) {
            if (kept_) SDL_FreeSurface(kept_);
            kept_ = readTarget(pixelWidth(), pixelHeight());
        }
        SDL_RenderPresent(renderer_);
    }
    frameFinished_ = true;
    // Runs with no batch pending, so no batch can be left pointing at a copy that is destroyed
    // here.
    releaseUnused();
}

// Plain uploads stay as long as their pixels live. Filtered and stretched copies also go by age:
// one last used in frame 100 is kept through frame 100 + `kFilterCacheFrames` and freed by the
// call after that.
void SdlRenderer::releaseUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.pixels.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = filtered_.begin(); it != filtered_.end();) {
        if (it->second.pixels.expired() || it->second.lastUsedFrame + kFilterCacheFrames < frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = filtered_.erase(it);
        } else {
            ++it;
        }
    }
    auto pixelsOf = [&](const std::array<std::uint64_t, 8>& key) {
        // Entries 6 and 7 of a stretched key are the width and height of the copy. Every removal
        // has to take their product off `stretchedPixels_`, or the budget in `stretchedCopy` would
        // shrink for good.
        return static_cast<std::size_t>(key[6]) * static_cast<std::size_t>(key[7]);
    };
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        auto pixels = it->second.pixels.lock();
        if (!pixels || it->second.lastUsedFrame + kFilterCacheFrames < frame_) {
            SDL_DestroyTexture(it->second.texture);
            stretchedPixels_ -= pixelsOf(it->first);
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
}

// Forgets whatever was derived from the pixels with this id: the upload, its filtered and
// stretched copies, and the remembered colours. The next draw builds them afresh.
void SdlRenderer::invalidate(std::uint64_t pixelId) {
    // A pending batch may still point at the old copy.
    if (batcher_.holds(pixelId)) flush(FlushReason::Invalidate);
    if (auto it = textures_.find(pixelId); it != textures_.end()) {
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
    for (auto it = filtered_.begin(); it != filtered_.end();) {
        // One id can have several filtered copies, one for each matrix, so the whole map is walked
        // instead of looking up a single key.
        if (it->first.first == pixelId) {
            SDL_DestroyTexture(it->second.texture);
            it = filtered_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        if (it->first[0] == pixelId) {
            SDL_DestroyTexture(it->second.texture);
            stretchedPixels_ -=
                static_cast<std::size_t>(it->first[6]) * static_cast<std::size_t>(it->first[7]);
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(uniform_, [&](const auto& entry) { return entry.first[0] == pixelId; });
    tiny_.erase(pixelId);
}

// The lock lasts as long as this object, so `data` must not be used after it is gone.
SdlRenderer::Bytes::~Bytes() {
    if (locked) SDL_UnlockTexture(locked);
}

// Gives the RGBA bytes of the pixels for reading, from the locked software copy if the decoded
// bytes were released, which saves decoding again. If there is no copy or the lock fails, the
// pixels are decoded. Rows have to be stepped by `pitch`, which in a locked copy need not be width
// * 4.
SdlRenderer::Bytes SdlRenderer::bytesOf(PixelBuffer& pixels) {
    Bytes b;
    if (!pixels.decoded() && software_)
        if (auto it = textures_.find(pixels.id); it != textures_.end()) {
            // The software renderer's copy is a surface of the same bytes, locked in place.
            void* data = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(it->second.texture, nullptr, &data, &pitch) == 0) {
                b.data = static_cast<const std::uint8_t*>(data);
                b.pitch = pitch;
                b.locked = it->second.texture;
                return b;
            }
        }
    pixels.ensureDecoded();
    b.data = pixels.rgba.data();
    b.pitch = pixels.width * 4;
    return b;
}

// Makes a new texture of the whole pixel buffer, with the filter worked into the bytes if there is
// one. The callers store it in their cache, which owns it from then on.
SDL_Texture* SdlRenderer::upload(PixelBuffer& pixels, const ColorMatrix* filter) {
    // Software copies can be locked: their bytes are read in place once the pixels' own are freed.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                       software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
    if (!t)
        throw Error(sdlError("renderer: texture " + std::to_string(pixels.width) + "x" +
                             std::to_string(pixels.height)));
    if (filter) {
        // The filter works on a tightly packed copy, because the pixels themselves have to stay
        // unfiltered for other draws.
        std::vector<std::uint8_t> copy(static_cast<std::size_t>(pixels.width) * pixels.height * 4);
        {
            const Bytes from = bytesOf(pixels);
            for (int y = 0; y < pixels.height; ++y)
                std::copy_n(from.data + static_cast<std::ptrdiff_t>(y) * from.pitch, pixels.width * 4,
                            copy.begin() + static_cast<std::ptrdiff_t>(y) * pixels.width * 4);
        }
        for (std::size_t i = 0; i + 3 < copy.size(); i += 4) filterColor(*filter, &copy[i]);
        SDL_UpdateTexture(t, nullptr, copy.data(), pixels.width * 4);
    } else {
        pixels.ensureDecoded();
        SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Brings an uploaded copy up to the pixels' version, sending just the changed rectangles when the
// change log goes back far enough. A copy at version 7 needs a log that starts at 8 or earlier;
// one that starts at 9 leads to a full upload.
void SdlRenderer::update(GpuTexture& copy, PixelBuffer& pixels) {
    if (copy.version == pixels.version) return;
    pixels.ensureDecoded();
    const bool logged = !pixels.changes.empty() && pixels.changes.front().version <= copy.version + 1;
    if (!logged) {
        SDL_UpdateTexture(copy.texture, nullptr, pixels.rgba.data(), pixels.width * 4);
    } else {
        for (const PixelBuffer::Change& c : pixels.changes) {
            // Changes the copy already has are skipped. The rest send the bytes as they are now,
            // so rectangles that overlap still end up right.
            if (c.version <= copy.version || c.w <= 0 || c.h <= 0) continue;
            const SDL_Rect r{c.x, c.y, c.w, c.h};
            SDL_UpdateTexture(copy.texture, &r,
                              &pixels.rgba[(static_cast<std::size_t>(c.y) * pixels.width + c.x) * 4],
                              pixels.width * 4);
        }
    }
    copy.version = pixels.version;
}

// Returns the one shared upload of the texture's pixels, making it at first use. An existing copy
// is changed in place, so batches pending with its older contents must have been drawn before.
SDL_Texture* SdlRenderer::gpuTexture(const Texture& texture) {
    const auto& px = texture.pixelBuffer();
    auto it = textures_.find(px->id);
    if (it != textures_.end()) {
        update(it->second, *px);
        return it->second.texture;
    }
    SDL_Texture* t = upload(*px, nullptr);
    textures_[px->id] = GpuTexture{px, t, frame_, px->version};
    // The software copy holds the same bytes: pixels that can be decoded again are not kept twice.
    if (software_ && px->width * px->height > kTinyPixels) px->releaseDecoded();
    return t;
}

SDL_Texture* SdlRenderer::filteredTexture(const Texture& texture, const ColorMatrix& filter) {
    const auto& px = texture.pixelBuffer();
    FilterKey key{px->id, filter.m};
    auto it = filtered_.find(key);
    // A filtered copy is rebuilt whole when the pixels change, not patched as in `update`. The old
    // handle is destroyed here, so no pending batch may still use it.
    if (it != filtered_.end() && it->second.version != px->version) {
        SDL_DestroyTexture(it->second.texture);
        filtered_.erase(it);
        it = filtered_.end();
    }
    if (it != filtered_.end()) {
        it->second.lastUsedFrame = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = upload(*px, &filter);
    filtered_[key] = GpuTexture{px, t, frame_, px->version};
    return t;
}

// Sets the blend mode on the texture, or on the renderer's draw colour when `texture` is null. SDL
// keeps the two apart, so a batch that mixes both kinds of quad needs both calls.
void SdlRenderer::applyBlend(SDL_Texture* texture, BlendMode blend) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    switch (blend) {
        case BlendMode::Normal:
            mode = SDL_BLENDMODE_BLEND;
            break;
        case BlendMode::Add:
            mode = SDL_BLENDMODE_ADD;
            break;
        case BlendMode::Multiply:
            mode = SDL_BLENDMODE_MUL;
            break;
        case BlendMode::None:
            mode = SDL_BLENDMODE_NONE;
            break;
        case BlendMode::Screen:
            // Colour is src * alpha + dst * (1 - src). An opaque 0.5 over 0.5 gives 0.5 + 0.25 =
            // 0.75, where the additive fallback below would give 1.
            mode = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
            break;
    }
    int rc = texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer_, mode);
    // The software renderer has no custom modes; additive is the closest it offers to screen.
    if (rc != 0 && blend == BlendMode::Screen) {
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
        else
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    }
}

const char* SdlRenderer::flushReasonName(FlushReason reason) {
    // Indexed by the enum's value, so the names have to stay in the order of `FlushReason`.
    static const char* const names[kFlushReasons] = {"texture",   "untextured", "blend",  "filter",
                                                     "smoothing", "clip",       "target", "invalidate",
                                                     "frame_end", "other"};
    return names[static_cast<int>(reason)];
}

// Names the first difference between two keys, so the order of the tests decides. Going from a
// textured Normal batch to an untextured Add quad counts as Blend, not Untextured. Smoothing is
// what remains when nothing tested before it differs.
SdlRenderer::FlushReason SdlRenderer::breakReason(const BatchKey& from, const BatchKey& next) {
    if (next.blend != from.blend) return FlushReason::Blend;
    if ((next.textureId == 0) != (from.textureId == 0)) return FlushReason::Untextured;
    if (next.textureId != from.textureId) return FlushReason::Texture;
    if (next.filtered != from.filtered || !(next.filter == from.filter)) return FlushReason::Filter;
    return FlushReason::Smoothing;
}

void SdlRenderer::flush() {
    flush(FlushReason::Other);
}

void SdlRenderer::flush(FlushReason reason) {
    // With nothing pending no reason is counted, so callers may flush freely without upsetting the
    // figures.
    if (batcher_.empty()) return;
    // The reason of every batch but the last was counted when the next one began.
    ++reasons_[static_cast<int>(reason)];
    for (Batch& b : batcher_.pending()) draw(b);
    batcher_.recycle();
}

void SdlRenderer::draw(Batch& batch) {
    applyBlend(batch.texture, batch.key.blend);
    // Copies of a texture are shared by every batch that draws it, so each batch sets its own sampling.
    if (batch.texture)
        SDL_SetTextureScaleMode(batch.texture, batch.key.smoothing == Smoothing::None ? SDL_ScaleModeNearest
                                                                                      : SDL_ScaleModeLinear);
    if (software_) {
        // Quads without a texture in the batch draw their colours, in their place in the order.
        applyBlend(nullptr, batch.key.blend);
        // The clip set on the renderer at this point in the loop, null for none. Neighbouring
        // quads with equal clips share one SDL call.
        const SDL_Rect* set = nullptr;
        for (std::size_t q = 0; q + 3 < batch.vertices.size(); q += 4) {
            const SDL_Rect* clip = batch.clips[q / 4].w >= 0 ? &batch.clips[q / 4] : nullptr;
            if (clip != set && !(clip && set && SDL_RectEquals(clip, set))) {
                SDL_RenderSetClipRect(renderer_, clip);
                set = clip;
            }
            if (batch.texture && !batch.untextured[q / 4])
                copyQuad(batch, &batch.vertices[q], clip);
            else
                fillQuad(batch.key.blend, &batch.vertices[q], clip);
        }
        // The next batch starts with `set` null and takes that to mean that the renderer has no
        // clip.
        if (set) SDL_RenderSetClipRect(renderer_, nullptr);
    } else if (SDL_RenderGeometry(renderer_, batch.texture, batch.vertices.data(),
                                  static_cast<int>(batch.vertices.size()), batch.indices.data(),
                                  static_cast<int>(batch.indices.size())) != 0) {
        log::warn(sdlError("renderer: geometry"));
    }
    // Counts batches, not SDL calls: a software batch of 50 quads still adds one.
    ++drawCalls_;
}

// Tells whether a region of the pixels is a single colour and returns that colour, or null if it
// is not or cannot be told. The pointer leads into `uniform_`, so it is good only until the entry
// is removed; `copyQuad` uses it at once.
const SDL_Color* SdlRenderer::uniformColour(const Batch& batch, const SDL_Rect& src) {
    if (batch.key.filtered) return nullptr;  // the copy's colours are not the pixels'
    auto pixels = batch.pixels.lock();
    if (!pixels) return nullptr;
    const std::array<std::uint64_t, 5> key{
        pixels->id, static_cast<std::uint64_t>(src.x), static_cast<std::uint64_t>(src.y),
        static_cast<std::uint64_t>(src.w), static_cast<std::uint64_t>(src.h)};
    auto it = uniform_.find(key);
    if (it != uniform_.end() && changedSince(*pixels, it->second.version, src)) {
        uniform_.erase(it);
        it = uniform_.end();
    }
    // The region is unchanged up to now, so the entry moves to the current version. Left at the
    // old one, it would be thrown away as soon as the change log no longer reached back that far.
    if (it != uniform_.end()) it->second.version = pixels->version;
    if (it == uniform_.end()) {
        // A plain bound on memory: the whole cache is dropped and fills again with the regions
        // still being drawn.
        if (uniform_.size() > 4096) uniform_.clear();
        const SDL_Rect all{0, 0, pixels->width, pixels->height};
        SDL_Rect r;
        // A region that reaches beyond the pixels has no bytes to compare there, and reading them
        // would run past the buffer.
        if (!SDL_IntersectRect(&src, &all, &r) || r.w != src.w || r.h != src.h) return nullptr;
        const Bytes bytes = bytesOf(*pixels);
        const std::uint8_t* first = bytes.data + static_cast<std::ptrdiff_t>(r.y) * bytes.pitch + r.x * 4;
        bool one = true;
        for (int y = r.y; y < r.y + r.h && one; ++y) {
            const std::uint8_t* row = bytes.data + static_cast<std::ptrdiff_t>(y) * bytes.pitch + r.x * 4;
            for (int x = 0; x < r.w * 4; x += 4)
                if (!std::equal(row + x, row + x + 4, first)) {
                    one = false;
                    break;
                }
        }
        // Regions of several colours are stored too, so that they are not scanned again at each
        // draw.
        it = uniform_
                 .emplace(key,
                          Uniform{one, SDL_Color{first[0], first[1], first[2], first[3]}, pixels->version})
                 .first;
    }
    return it->second.one ? &it->second.colour : nullptr;
}

// Like `uniformColour`, but for the whole of a tiny buffer. As every texel has to match, the
// result holds for whichever region a texture shows, and the id alone can be the key.
const SDL_Color* SdlRenderer::tinyColour(PixelBuffer& pixels) {
    if (pixels.width * pixels.height > kTinyPixels) return nullptr;
    pixels.ensureDecoded();
    if (pixels.rgba.empty()) return nullptr;
    auto it = tiny_.find(pixels.id);
    if (it == tiny_.end() || it->second.version != pixels.version) {
        if (tiny_.size() > 4096) tiny_.clear();
        const std::uint8_t* first = pixels.rgba.data();
        bool one = true;
        // Starts at the second pixel, as the first is the one the others are compared with. A
        // single pixel therefore counts as one colour.
        for (std::size_t i = 4; i + 3 < pixels.rgba.size() && one; i += 4)
            one = std::equal(first, first + 4, &pixels.rgba[i]);
        it = tiny_
                 .insert_or_assign(pixels.id, Uniform{one, SDL_Color{first[0], first[1], first[2], first[3]},
                                                      pixels.version})
                 .first;
    }
    return it->second.one ? &it->second.colour : nullptr;
}

void SdlRenderer::fillQuad(BlendMode blend, const SDL_Vertex* q, const SDL_Rect* clip) {
    // An upright rectangle of one colour is a fill, which the software renderer does many times faster
    // than it rasterises two triangles.
    if (uprightQuad(q) && oneColourQuad(q)) {
        const float x0 = q[0].position.x, x1 = q[1].position.x, y0 = q[0].position.y, y1 = q[2].position.y;
        const SDL_FRect dst{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        // A quad without width or height draws nothing. Passed on, it would be widened to one
        // pixel in `fillRect`.
        if (dst.w > 0 && dst.h > 0) fillRect(blend, dst, q[0].color, clip);
        return;
    }
    static const int corners[] = {0, 1, 2, 1, 3, 2};
    if (SDL_RenderGeometry(renderer_, nullptr, q, 4, corners, 6) != 0)
        log::warn(sdlError("renderer: geometry"));
}

void SdlRenderer::fillRect(BlendMode blend, const SDL_FRect& dst, SDL_Color c, const SDL_Rect* clip) {
    // A clear colour that blends or adds changes nothing.
    if (c.a == 0 && (blend == BlendMode::Normal || blend == BlendMode::Add)) return;
    // A blended fill straight into the offscreen frame: the same bytes as SDL's, in a fraction of the time.
    if (blend == BlendMode::Normal && surface_ && !SDL_GetRenderTarget(renderer_)) {
        // The rectangle in pixels as the software renderer makes it, then clipped.
        SDL_Rect r{static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
                   std::max(static_cast<int>(dst.h), 1)};
        SDL_Rect bounds{0, 0, surface_->w, surface_->h};
        if (clip && !SDL_IntersectRect(&bounds, clip, &bounds)) return;
        if (!SDL_IntersectRect(&r, &bounds, &r)) return;
        // SDL queues its draws. Those before this quad have to reach the surface first, or they
        // would land on top of the fill.
        SDL_RenderFlush(renderer_);
        if (blendFillArgb8888(surface_, r, c)) return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (SDL_RenderFillRectF(renderer_, &dst) != 0) log::warn(sdlError("renderer: fill"));
}

void SdlRenderer::copyQuad(const Batch& batch, const SDL_Vertex* q, const SDL_Rect* clip) {
    // Corners: top-left, top-right, bottom-left, bottom-right. A quad that is an upright rectangle of one
    // colour over an upright region (mirrored or not) goes out as a copy of that region.
    SDL_Texture* texture = batch.texture;
    if (!uprightQuad(q) || !oneColourQuad(q)) {
        static const int corners[] = {0, 1, 2, 1, 3, 2};
        if (SDL_RenderGeometry(renderer_, texture, q, 4, corners, 6) != 0)
            log::warn(sdlError("renderer: geometry"));
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // From texture coordinates to texels: u from 0.25 to 0.75 in a texture 64 wide gives x 16 and
    // width 32. Rounding takes out small float errors, and min and max undo mirroring, which the
    // flip flags bring back further down.
    const float u0 = q[0].tex_coord.x * tw, u1 = q[1].tex_coord.x * tw;
    const float v0 = q[0].tex_coord.y * th, v1 = q[2].tex_coord.y * th;
    const int sx = static_cast<int>(std::lround(std::min(u0, u1)));
    const int sy = static_cast<int>(std::lround(std::min(v0, v1)));
    const SDL_Rect src{sx, sy, static_cast<int>(std::lround(std::max(u0, u1))) - sx,
                       static_cast<int>(std::lround(std::max(v0, v1))) - sy};
    const float x0 = q[0].position.x, x1 = q[1].position.x, y0 = q[0].position.y, y1 = q[2].position.y;
    const SDL_FRect dst{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    const SDL_Color& c = q[0].color;
    // A region of one colour stretched over a large area (a dim layer) is a fill: the software renderer
    // fills many times faster than it stretches.
    if (dst.w * dst.h > 16.0f * static_cast<float>(src.w) * static_cast<float>(src.h))
        if (const SDL_Color* one = uniformColour(batch, src)) {
            fillRect(batch.key.blend, dst,
                     {static_cast<Uint8>((one->r * c.r + 127) / 255),
                      static_cast<Uint8>((one->g * c.g + 127) / 255),
                      static_cast<Uint8>((one->b * c.b + 127) / 255),
                      static_cast<Uint8>((one->a * c.a + 127) / 255)},
                     clip);
            return;
        }
    int flip = SDL_FLIP_NONE;
    // Position and texture running in opposite directions give a negative product. If both are
    // reversed, the two cancel out and nothing is flipped.
    if ((x1 - x0) * (u1 - u0) < 0) flip |= SDL_FLIP_HORIZONTAL;
    if ((y1 - y0) * (v1 - v0) < 0) flip |= SDL_FLIP_VERTICAL;
    // The renderer cuts the destination to whole pixels this way; a copy stretched to that size once is
    // then blended without stretching, the same pixels.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (flip == SDL_FLIP_NONE && batch.key.smoothing == Smoothing::Bilinear && (w != src.w || h != src.h))
        if (SDL_Texture* copy = stretchedCopy(batch, src, w, h)) texture = copy;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // A stretched copy holds just the region, already at its final size, so it is drawn whole; the
    // shared texture still needs `src`.
    const int rc = texture != batch.texture ? SDL_RenderCopyF(renderer_, texture, nullptr, &dst)
                   : flip == SDL_FLIP_NONE  ? SDL_RenderCopyF(renderer_, texture, &src, &dst)
                                            : SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr,
                                                                static_cast<SDL_RendererFlip>(flip));
    if (rc != 0) log::warn(sdlError("renderer: copy"));
    // The mods belong to a texture that other quads and batches share, so they go back to neutral
    // after the draw.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// Returns the region stretched once to w by h, from the cache if possible, ready to draw in the
// batch's blend mode. Null means no copy is to be had, and `copyQuad` then lets SDL stretch at
// each draw.
SDL_Texture* SdlRenderer::stretchedCopy(const Batch& batch, const SDL_Rect& src, int w, int h) {
    if (batch.key.filtered || w <= 0 || h <= 0) return nullptr;  // a filtered copy's pixels are not at hand
    const std::size_t area = static_cast<std::size_t>(w) * h;
    // No single copy may take more than an eighth of the budget, so a few large ones cannot fill
    // it.
    if (area > kStretchedPixels / 8) return nullptr;
    auto pixels = batch.pixels.lock();
    if (!pixels) return nullptr;
    const std::array<std::uint64_t, 8> key{pixels->id,
                                           0,
                                           static_cast<std::uint64_t>(src.x),
                                           static_cast<std::uint64_t>(src.y),
                                           static_cast<std::uint64_t>(src.w),
                                           static_cast<std::uint64_t>(src.h),
                                           static_cast<std::uint64_t>(w),
                                           static_cast<std::uint64_t>(h)};
    if (auto it = stretched_.find(key);
        it != stretched_.end() && changedSince(*pixels, it->second.version, src)) {
        // Batches point at uploads or filtered copies, not at stretched ones, so this can be
        // destroyed while batches are being drawn.
        SDL_DestroyTexture(it->second.texture);
        stretchedPixels_ -= area;
        stretched_.erase(it);
    }
    if (auto it = stretched_.find(key); it != stretched_.end()) {
        it->second.lastUsedFrame = frame_;
        it->second.version = pixels->version;
        // `draw` set the blend mode on the batch's own texture. This one may have last been drawn
        // in another mode.
        applyBlend(it->second.texture, batch.key.blend);
        return it->second.texture;
    }
    // Nothing is evicted to make room. Once the budget is full, new sizes go without a copy until
    // `releaseUnused` or `invalidate` frees some.
    if (stretchedPixels_ + area > kStretchedPixels) return nullptr;
    const SDL_Rect all{0, 0, pixels->width, pixels->height};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&src, &all, &inside) || inside.w != src.w || inside.h != src.h) return nullptr;
    const Bytes bytes = bytesOf(*pixels);
    // This surface borrows the bytes without copying them, so `bytes`, and any lock it holds, has
    // to outlive it.
    SDL_Surface* from =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data), pixels->width,
                                           pixels->height, 32, bytes.pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* t = nullptr;
    if (from && to && SDL_SoftStretchLinear(from, &src, to, nullptr) == 0)
        t = SDL_CreateTextureFromSurface(renderer_, to);
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    if (!t) return nullptr;
    stretched_[key] = GpuTexture{pixels, t, frame_, pixels->version};
    stretchedPixels_ += area;
    applyBlend(t, batch.key.blend);
    return t;
}

void SdlRenderer::drawQuad(const Texture* texture, const std::array<Vertex, 4>& corners, BlendMode blend,
                           const ColorMatrix* filter) {
    drawQuad(texture, corners, blend, filter, Smoothing::Bilinear);
}

// Points at the centre of the white texel, where bilinear sampling takes in no neighbour: whiteX 3
// in a width of 8 gives 3.5 / 8 = 0.4375. `whiteX` must not be negative; `joins` checks that when
// kinds do not mix freely.
SDL_FPoint SdlRenderer::whiteUV(const PixelBuffer& pixels) {
    return {(static_cast<float>(pixels.whiteX) + 0.5f) / static_cast<float>(pixels.width),
            (static_cast<float>(pixels.whiteY) + 0.5f) / static_cast<float>(pixels.height)};
}

SdlRenderer::Batch& SdlRenderer::startBatch(const BatchKey& key, const Texture* texture,
                                            const ColorMatrix* filter) {
    // The batcher leaves the handle unset, so it is filled in right away. Fetching it may alter a
    // cached copy, which is why `drawQuad` deals with stale batches before it comes here.
    Batch& b = batcher_.start(key, texture);
    b.texture = texture ? (filter ? filteredTexture(*texture, *filter) : gpuTexture(*texture)) : nullptr;
    return b;
}

void SdlRenderer::drawQuad(const Texture* texture, const std::array<Vertex, 4>& corners, BlendMode blend,
                           const ColorMatrix* filter, Smoothing smoothing) {
    if (!clips_.empty() && clips_.back().empty) return;
    // An identity filter changes nothing. Dropped here, the quad shares batches and the plain
    // upload with unfiltered ones.
    if (filter && *filter == ColorMatrix::identity()) filter = nullptr;
    // A tiny texture of one colour (a dim layer stretched from a few pixels) is that colour: drawn
    // without its texture, it joins the batch around it.
    std::array<Vertex, 4> tinted;
    if (const SDL_Color* one = texture && !filter ? tinyColour(*texture->pixelBuffer()) : nullptr) {
        tinted = corners;
        for (Vertex& v : tinted) {
            v.color.r = static_cast<std::uint8_t>((v.color.r * one->r + 127) / 255);
            v.color.g = static_cast<std::uint8_t>((v.color.g * one->g + 127) / 255);
            v.color.b = static_cast<std::uint8_t>((v.color.b * one->b + 127) / 255);
            v.color.a = static_cast<std::uint8_t>((v.color.a * one->a + 127) / 255);
        }
        // Goes through once more without a texture, so the call cannot come back to this branch.
        drawQuad(nullptr, tinted, blend, nullptr, smoothing);
        return;
    }
    BatchKey key;
    key.textureId = texture ? texture->pixelBuffer()->id : 0;
    key.blend = blend;
    // A filter on an untextured quad only changes its vertex colours, so it does not split the batch.
    key.filtered = texture && filter;
    if (key.filtered) key.filter = *filter;
    // Without a texture the sampling stays at its default. Otherwise plain quads that differ in
    // nothing visible would end each other's batches.
    if (texture) key.smoothing = smoothing;

    std::array<SDL_Vertex, 4> out;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vertex& c = corners[i];
        SDL_Vertex& v = out[i];
        v.position = {c.x * scale_, c.y * scale_};
        std::uint8_t rgba[4] = {c.color.r, c.color.g, c.color.b, c.color.a};
        if (filter && !texture) filterColor(*filter, rgba);
        v.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
        if (texture) {
            // Corners give u and v over the texture's own region; the batch samples the whole
            // pixel buffer, so they are converted to its coordinates.
            Point uv = texture->rootUV(c.u, c.v);
            v.tex_coord = {uv.x, uv.y};
        } else {
            v.tex_coord = {0, 0};
        }
    }
    // Under a clip, a quad that it cuts does not end the batch. The software renderer draws each quad of a
    // batch on its own and sets the clip for it; elsewhere an upright quad is cut to the clip here, any
    // other needs the clip set on the renderer.
    std::optional<SDL_Rect> quadClip, rendererClip;
    if (!clips_.empty()) {
        const SDL_Rect clip = toSdlRect(clips_.back().rect);
        // `cropQuad` changes the quad in place, so it works on a copy. On a software renderer
        // `out` stays whole and the clip travels with the quad.
        auto cut = out;
        const QuadCrop crop = cropQuad(cut, clip);
        if (crop == QuadCrop::Outside) return;
        if (crop != QuadCrop::Inside) {
            if (software_)
                quadClip = clip;
            else if (crop == QuadCrop::Cut)
                out = cut;
            else
                rendererClip = clip;
        }
    }
    // Has to come before `find`, as it may flush: on this path all pending batches are drawn under
    // the one applied clip.
    if (!software_) useClip(rendererClip, out);
    // The pixels it may touch, a pixel wider on each side for smoothing and edges.
    float l = out[0].position.x, t = out[0].position.y, r = l, b = t;
    for (const SDL_Vertex& v : out) {
        l = std::min(l, v.position.x);
        r = std::max(r, v.position.x);
        t = std::min(t, v.position.y);
        b = std::max(b, v.position.y);
    }
    // Corners from x 10 to 20 give a box from 9 to 21, so a width of 12. `find` relies on it to
    // see which earlier quads this one might cover.
    const SDL_FRect box{l - 1, t - 1, r - l + 2, b - t + 2};

    Batch* into = batcher_.find(key, texture, box);
    // The quad's pixels changed in place since a pending batch of them began: the pending batches are
    // drawn first, then the copy is brought up to date.
    if (!into && texture && batcher_.stale(*texture)) flush(FlushReason::Invalidate);
    if (!into) {
        // After the flush above the batcher is empty, so that break is not counted a second time
        // here.
        if (!batcher_.empty()) ++reasons_[static_cast<int>(breakReason(batcher_.back().key, key))];
        into = &startBatch(key, texture, filter);
    } else if (texture && into->key.textureId == 0) {
        // The batch so far had no texture; it takes this one, its quads the white texel.
        Batch& b = *into;
        // With the key replaced, later quads of this texture match the batch outright.
        b.key = key;
        b.texture = filter ? filteredTexture(*texture, *filter) : gpuTexture(*texture);
        b.pixels = texture->pixelBuffer();
        b.version = texture->pixelBuffer()->version;
        // A software renderer looks at the per-quad `untextured` flags instead and ignores these
        // coordinates.
        if (!software_) {
            const SDL_FPoint white = whiteUV(*texture->pixelBuffer());
            for (SDL_Vertex& v : b.vertices) v.tex_coord = white;
        }
    }
    Batch& batch = *into;
    if (!texture && batch.key.textureId != 0 && !software_)
        if (auto pixels = batch.pixels.lock()) {
            const SDL_FPoint white = whiteUV(*pixels);
            for (SDL_Vertex& v : out) v.tex_coord = white;
        }
    QuadBatcher::add(batch, out, !texture, quadClip, box);
}

// Makes sure the renderer's clip suits the quad, and flushes if it has to change, because the
// pending batches were gathered under the old one. Without a need of its own a quad can live with
// the applied clip if all its corners lie in it, edges included: under a clip from 10 to 110, a
// corner at 110 still fits.
void SdlRenderer::useClip(const std::optional<SDL_Rect>& needs, const std::array<SDL_Vertex, 4>& quad) {
    bool fits = false;
    if (needs) {
        fits = appliedClip_ && SDL_RectEquals(&*appliedClip_, &*needs);
    } else if (!appliedClip_) {
        fits = true;
    } else {
        // The clip set for an earlier quad may stay while it cuts nothing of this one.
        const SDL_Rect& c = *appliedClip_;
        fits = std::all_of(quad.begin(), quad.end(), [&](const SDL_Vertex& v) {
            return v.position.x >= static_cast<float>(c.x) && v.position.x <= static_cast<float>(c.x + c.w) &&
                   v.position.y >= static_cast<float>(c.y) && v.position.y <= static_cast<float>(c.y + c.h);
        });
    }
    if (fits) return;
    flush(FlushReason::Clip);
    appliedClip_ = needs;
    SDL_RenderSetClipRect(renderer_, needs ? &*needs : nullptr);
}

// Pushes the new clip in pixels, already cut to the one below it or, for the first, to the target.
// SDL is not touched here; the clip takes effect when a quad is drawn.
void SdlRenderer::pushClip(const Rectangle& stageRect) {
    Rectangle px{stageRect.x * scale_, stageRect.y * scale_, stageRect.width * scale_,
                 stageRect.height * scale_};
    ClipState next;
    if (!clips_.empty()) {
        // A clip inside an empty one is empty as well, whatever its rectangle, and `drawQuad` then
        // returns at once.
        next.empty = clips_.back().empty;
        if (!next.empty) px = px.intersection(clips_.back().rect);
    } else {
        px = px.intersection(
            Rectangle{0, 0, static_cast<float>(targetWidth_), static_cast<float>(targetHeight_)});
    }
    // Kept in floats, so nested clips are rounded once when used and do not add up rounding errors
    // at each level.
    next.rect = px;
    if (!next.empty) {
        SDL_Rect r = toSdlRect(px);
        next.empty = r.w <= 0 || r.h <= 0;
    }
    clips_.push_back(next);
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Copies the top-left w by h pixels of the current target into a new surface that the caller has
// to free. Pending batches are not included unless they were flushed before.
SDL_Surface* SdlRenderer::readTarget(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw Error(sdlError("renderer: read-back surface"));
    SDL_Rect all{0, 0, w, h};
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        throw Error(sdlError("renderer: read pixels"));
    }
    return s;
}

Ptr<Texture> SdlRenderer::renderToTexture(int width, int height,
                                          const std::function<void(RenderSupport&)>& draw) {
    if (width <= 0 || height <= 0)
        throw Error("renderToTexture: bad size " + std::to_string(width) + "x" + std::to_string(height));
    // Quads drawn so far belong to the outer target and have to reach it before the switch.
    flush(FlushReason::Target);
    // Rounded up so that no part is cut off: 11 points at scale 1.5 are 16.5 pixels, so 17.
    const int pw = std::max(1, static_cast<int>(std::ceil(width * scale_)));
    const int ph = std::max(1, static_cast<int>(std::ceil(height * scale_)));
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pw, ph);
    if (!target) throw Error(sdlError("renderToTexture: target texture"));
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // The outer clips are in the coordinates of the outer target and mean nothing in this one.
    // They are set aside, and the saved target and clips let calls nest.
    auto savedClips = std::move(clips_);
    clips_.clear();
    const auto savedClip = appliedClip_;
    appliedClip_.reset();
    const int savedW = targetWidth_, savedH = targetHeight_;

    auto restore = [&] {
        // The target is switched back before its texture is destroyed, and the clip is set
        // afterwards so that it applies to the outer target.
        SDL_SetRenderTarget(renderer_, previous);
        clips_ = std::move(savedClips);
        targetWidth_ = savedW;
        targetHeight_ = savedH;
        appliedClip_ = savedClip;
        SDL_RenderSetClipRect(renderer_, appliedClip_ ? &*appliedClip_ : nullptr);
        SDL_DestroyTexture(target);
    };
    SDL_Surface* read = nullptr;
    try {
        if (SDL_SetRenderTarget(renderer_, target) != 0) throw Error(sdlError("renderToTexture: set target"));
        targetWidth_ = pw;
        targetHeight_ = ph;
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // Starts fully transparent, so that the alpha read back shows only what `draw` has put
        // there.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        draw(*this);
        flush(FlushReason::Target);
        read = readTarget(pw, ph);
    } catch (...) {
        // What is still pending was meant for the target about to be destroyed, so it must not be
        // drawn onto the outer one.
        batcher_.drop();
        restore();
        throw;
    }
    restore();

    // Blending onto a transparent target leaves premultiplied colour; textures hold straight alpha.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(pw) * ph * 4);
    for (int y = 0; y < ph; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(read->pixels) + static_cast<std::ptrdiff_t>(y) * read->pitch;
        std::copy(row, row + pw * 4, rgba.begin() + static_cast<std::ptrdiff_t>(y) * pw * 4);
    }
    SDL_FreeSurface(read);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // White at alpha 128 is read back as 128 and becomes 32704 / 128, so 255 again. Alpha 0
        // would divide by zero and 255 needs no change. Additive drawing can leave colour above
        // alpha, as 200 at alpha 100, which would give 510 without the limit.
        const unsigned a = rgba[i + 3];
        if (a == 0 || a == 255) continue;
        for (int k = 0; k < 3; ++k)
            rgba[i + k] = static_cast<std::uint8_t>(std::min(255u, (rgba[i + k] * 255u + a / 2) / a));
    }
    return Texture::fromPixels(pw, ph, std::move(rgba), scale_);
}

// Without a window this reads the live surface, so a call in the middle of a frame shows what has
// been flushed of it so far.
Ptr<Texture> SdlRenderer::lastFrame() {
    SDL_Surface* src = nullptr;
    if (surface_) {
        SDL_RenderFlush(renderer_);
        src = surface_;
    } else {
        if (!kept_) throw Error("screenshot: no frame kept (window mode needs setKeepLastFrame(true))");
        src = kept_;
    }
    // The offscreen surface exists from the start, so its presence alone does not show that a
    // frame was drawn.
    if (!frameFinished_) throw Error("screenshot: no frame rendered yet");
    return textureFromSurface(src, "screenshot");
}

void SdlRenderer::screenshot(const std::string& path) {
    Ptr<Texture> frame = lastFrame();
    savePng(*frame, path);
}

}  // namespace engine
