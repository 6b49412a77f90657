#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/TextureLoader.h"

namespace engine {
namespace {

std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

std::uint8_t clampByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

// Applies a colour matrix to one straight-alpha RGBA value.
void filterColor(const ColorMatrix& cm, std::uint8_t* px) {
    const float r = px[0], g = px[1], b = px[2], a = px[3];
    const auto& m = cm.m;
    std::uint8_t out[4];
    for (int row = 0; row < 4; ++row) {
        const float* k = &m[static_cast<std::size_t>(row) * 5];
        out[row] = clampByte(k[0] * r + k[1] * g + k[2] * b + k[3] * a + k[4]);
    }
    std::copy(out, out + 4, px);
}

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
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r->surface_) throw Error(sdlError("renderer: offscreen surface"));
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) throw Error(sdlError("renderer: software renderer"));
    r->software_ = true;
    r->setContentScale(contentScale);
    r->targetWidth_ = pixelWidth;
    r->targetHeight_ = pixelHeight;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const std::string& title, int pixelWidth,
                                                       int pixelHeight, float contentScale) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(sdlError("renderer: video"));
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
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
    r->software_ = SDL_GetRendererInfo(r->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    r->setContentScale(contentScale);
    r->targetWidth_ = r->pixelWidth();
    r->targetHeight_ = r->pixelHeight();
    return r;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : filtered_) SDL_DestroyTexture(t.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (kept_) SDL_FreeSurface(kept_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::setContentScale(float scale) {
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
    SDL_SetRenderTarget(renderer_, nullptr);
    targetWidth_ = pixelWidth();
    targetHeight_ = pixelHeight();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    flush(FlushReason::FrameEnd);
    SDL_RenderFlush(renderer_);
    drawCallsLastFrame_ = drawCalls_;
    reasonsLastFrame_ = reasons_;
    if (window_) {
        if (keepLastFrame_) {
            if (kept_) SDL_FreeSurface(kept_);
            kept_ = readTarget(pixelWidth(), pixelHeight());
        }
        SDL_RenderPresent(renderer_);
    }
    frameFinished_ = true;
    releaseUnused();
}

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
}

void SdlRenderer::invalidate(std::uint64_t pixelId) {
    // A pending batch may still point at the old copy.
    if (batchKey_.textureId == pixelId) flush(FlushReason::Invalidate);
    if (auto it = textures_.find(pixelId); it != textures_.end()) {
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
    for (auto it = filtered_.begin(); it != filtered_.end();) {
        if (it->first.first == pixelId) {
            SDL_DestroyTexture(it->second.texture);
            it = filtered_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlRenderer::upload(const PixelBuffer& pixels, const ColorMatrix* filter) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
    if (!t)
        throw Error(sdlError("renderer: texture " + std::to_string(pixels.width) + "x" +
                             std::to_string(pixels.height)));
    if (filter) {
        std::vector<std::uint8_t> copy = pixels.rgba;
        for (std::size_t i = 0; i + 3 < copy.size(); i += 4) filterColor(*filter, &copy[i]);
        SDL_UpdateTexture(t, nullptr, copy.data(), pixels.width * 4);
    } else {
        SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* SdlRenderer::gpuTexture(const Texture& texture) {
    const auto& px = texture.sharedPixels();
    auto it = textures_.find(px->id);
    if (it != textures_.end()) return it->second.texture;
    SDL_Texture* t = upload(*px, nullptr);
    textures_[px->id] = GpuTexture{px, t, frame_};
    return t;
}

SDL_Texture* SdlRenderer::filteredTexture(const Texture& texture, const ColorMatrix& filter) {
    const auto& px = texture.sharedPixels();
    FilterKey key{px->id, filter.m};
    auto it = filtered_.find(key);
    if (it != filtered_.end()) {
        it->second.lastUsedFrame = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = upload(*px, &filter);
    filtered_[key] = GpuTexture{px, t, frame_};
    return t;
}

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
    static const char* const names[kFlushReasons] = {"texture",   "untextured", "blend",  "filter",
                                                     "smoothing", "clip",       "target", "invalidate",
                                                     "frame_end", "other"};
    return names[static_cast<int>(reason)];
}

SdlRenderer::FlushReason SdlRenderer::breakReason(const BatchKey& next) const {
    if ((next.textureId == 0) != (batchKey_.textureId == 0)) return FlushReason::Untextured;
    if (next.textureId != batchKey_.textureId) return FlushReason::Texture;
    if (next.blend != batchKey_.blend) return FlushReason::Blend;
    if (next.filtered != batchKey_.filtered || !(next.filter == batchKey_.filter)) return FlushReason::Filter;
    return FlushReason::Smoothing;
}

void SdlRenderer::flush() {
    flush(FlushReason::Other);
}

void SdlRenderer::flush(FlushReason reason) {
    if (indices_.empty()) return;
    ++reasons_[static_cast<int>(reason)];
    applyBlend(batchTexture_, batchKey_.blend);
    // Copies of a texture are shared by every batch that draws it, so each batch sets its own sampling.
    if (batchTexture_)
        SDL_SetTextureScaleMode(batchTexture_, batchKey_.smoothing == Smoothing::None ? SDL_ScaleModeNearest
                                                                                      : SDL_ScaleModeLinear);
    if (software_ && batchTexture_) {
        for (std::size_t q = 0; q + 3 < vertices_.size(); q += 4) copyQuad(&vertices_[q]);
    } else if (SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                                  static_cast<int>(vertices_.size()), indices_.data(),
                                  static_cast<int>(indices_.size())) != 0) {
        log::warn(sdlError("renderer: geometry"));
    }
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::copyQuad(const SDL_Vertex* q) {
    // Corners: top-left, top-right, bottom-left, bottom-right. A quad that is an upright rectangle of one
    // colour over an upright region (mirrored or not) goes out as a copy of that region.
    const bool upright = q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
                         q[0].position.x == q[2].position.x && q[1].position.x == q[3].position.x &&
                         q[0].tex_coord.y == q[1].tex_coord.y && q[2].tex_coord.y == q[3].tex_coord.y &&
                         q[0].tex_coord.x == q[2].tex_coord.x && q[1].tex_coord.x == q[3].tex_coord.x;
    auto same = [](const SDL_Color& a, const SDL_Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    const bool oneColour =
        same(q[0].color, q[1].color) && same(q[0].color, q[2].color) && same(q[0].color, q[3].color);
    if (!upright || !oneColour) {
        static const int corners[] = {0, 1, 2, 1, 3, 2};
        if (SDL_RenderGeometry(renderer_, batchTexture_, q, 4, corners, 6) != 0)
            log::warn(sdlError("renderer: geometry"));
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(batchTexture_, nullptr, nullptr, &tw, &th);
    const float u0 = q[0].tex_coord.x * tw, u1 = q[1].tex_coord.x * tw;
    const float v0 = q[0].tex_coord.y * th, v1 = q[2].tex_coord.y * th;
    const int sx = static_cast<int>(std::lround(std::min(u0, u1)));
    const int sy = static_cast<int>(std::lround(std::min(v0, v1)));
    const SDL_Rect src{sx, sy, static_cast<int>(std::lround(std::max(u0, u1))) - sx,
                       static_cast<int>(std::lround(std::max(v0, v1))) - sy};
    const float x0 = q[0].position.x, x1 = q[1].position.x, y0 = q[0].position.y, y1 = q[2].position.y;
    const SDL_FRect dst{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    int flip = SDL_FLIP_NONE;
    if ((x1 - x0) * (u1 - u0) < 0) flip |= SDL_FLIP_HORIZONTAL;
    if ((y1 - y0) * (v1 - v0) < 0) flip |= SDL_FLIP_VERTICAL;
    const SDL_Color& c = q[0].color;
    SDL_SetTextureColorMod(batchTexture_, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(batchTexture_, c.a);
    const int rc = flip == SDL_FLIP_NONE ? SDL_RenderCopyF(renderer_, batchTexture_, &src, &dst)
                                         : SDL_RenderCopyExF(renderer_, batchTexture_, &src, &dst, 0, nullptr,
                                                             static_cast<SDL_RendererFlip>(flip));
    if (rc != 0) log::warn(sdlError("renderer: copy"));
    SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(batchTexture_, 255);
}

void SdlRenderer::drawQuad(const Texture* texture, const std::array<Vertex, 4>& corners, BlendMode blend,
                           const ColorMatrix* filter) {
    drawQuad(texture, corners, blend, filter, Smoothing::Bilinear);
}

void SdlRenderer::drawQuad(const Texture* texture, const std::array<Vertex, 4>& corners, BlendMode blend,
                           const ColorMatrix* filter, Smoothing smoothing) {
    if (!clips_.empty() && clips_.back().empty) return;
    if (filter && *filter == ColorMatrix::identity()) filter = nullptr;
    BatchKey key;
    key.textureId = texture ? texture->sharedPixels()->id : 0;
    key.blend = blend;
    // A filter on an untextured quad only changes its vertex colours, so it does not split the batch.
    key.filtered = texture && filter;
    if (key.filtered) key.filter = *filter;
    if (texture) key.smoothing = smoothing;
    if (!indices_.empty() && !(key == batchKey_)) flush(breakReason(key));
    if (indices_.empty()) {
        batchKey_ = key;
        batchTexture_ =
            texture ? (filter ? filteredTexture(*texture, *filter) : gpuTexture(*texture)) : nullptr;
    }
    const int base = static_cast<int>(vertices_.size());
    for (const Vertex& c : corners) {
        SDL_Vertex v;
        v.position = {c.x * scale_, c.y * scale_};
        std::uint8_t rgba[4] = {c.color.r, c.color.g, c.color.b, c.color.a};
        if (filter && !texture) filterColor(*filter, rgba);
        v.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
        if (texture) {
            Point uv = texture->rootUV(c.u, c.v);
            v.tex_coord = {uv.x, uv.y};
        } else {
            v.tex_coord = {0, 0};
        }
        vertices_.push_back(v);
    }
    for (int i : {0, 1, 2, 1, 3, 2}) indices_.push_back(base + i);
}

void SdlRenderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const ClipState& c = clips_.back();
    if (c.empty) return;  // drawQuad skips everything meanwhile
    SDL_Rect r = toSdlRect(c.rect);
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::pushClip(const Rectangle& stageRect) {
    flush(FlushReason::Clip);
    Rectangle px{stageRect.x * scale_, stageRect.y * scale_, stageRect.width * scale_,
                 stageRect.height * scale_};
    ClipState next;
    if (!clips_.empty()) {
        next.empty = clips_.back().empty;
        if (!next.empty) px = px.intersection(clips_.back().rect);
    } else {
        px = px.intersection(
            Rectangle{0, 0, static_cast<float>(targetWidth_), static_cast<float>(targetHeight_)});
    }
    next.rect = px;
    if (!next.empty) {
        SDL_Rect r = toSdlRect(px);
        next.empty = r.w <= 0 || r.h <= 0;
    }
    clips_.push_back(next);
    applyClip();
}

void SdlRenderer::popClip() {
    if (clips_.empty()) return;
    flush(FlushReason::Clip);
    clips_.pop_back();
    applyClip();
}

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
    flush(FlushReason::Target);
    const int pw = std::max(1, static_cast<int>(std::ceil(width * scale_)));
    const int ph = std::max(1, static_cast<int>(std::ceil(height * scale_)));
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pw, ph);
    if (!target) throw Error(sdlError("renderToTexture: target texture"));
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    auto savedClips = std::move(clips_);
    clips_.clear();
    const int savedW = targetWidth_, savedH = targetHeight_;

    auto restore = [&] {
        SDL_SetRenderTarget(renderer_, previous);
        clips_ = std::move(savedClips);
        targetWidth_ = savedW;
        targetHeight_ = savedH;
        applyClip();
        SDL_DestroyTexture(target);
    };
    SDL_Surface* read = nullptr;
    try {
        if (SDL_SetRenderTarget(renderer_, target) != 0) throw Error(sdlError("renderToTexture: set target"));
        targetWidth_ = pw;
        targetHeight_ = ph;
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        draw(*this);
        flush(FlushReason::Target);
        read = readTarget(pw, ph);
    } catch (...) {
        vertices_.clear();
        indices_.clear();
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
        const unsigned a = rgba[i + 3];
        if (a == 0 || a == 255) continue;
        for (int k = 0; k < 3; ++k)
            rgba[i + k] = static_cast<std::uint8_t>(std::min(255u, (rgba[i + k] * 255u + a / 2) / a));
    }
    return Texture::fromPixels(pw, ph, std::move(rgba), scale_);
}

Ptr<Texture> SdlRenderer::lastFrame() {
    SDL_Surface* src = nullptr;
    if (surface_) {
        SDL_RenderFlush(renderer_);
        src = surface_;
    } else {
        if (!kept_) throw Error("screenshot: no frame kept (window mode needs setKeepLastFrame(true))");
        src = kept_;
    }
    if (!frameFinished_) throw Error("screenshot: no frame rendered yet");
    return textureFromSurface(src, "screenshot");
}

void SdlRenderer::screenshot(const std::string& path) {
    Ptr<Texture> frame = lastFrame();
    savePng(*frame, path);
}

}  // namespace engine
