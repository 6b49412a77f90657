/*
 * Keeps a string, its format and a box, and turns them into drawable text on demand. A setter
 * stores a changed value and calls invalidate(), which marks layout and texture stale; the work
 * waits for the next query or render(). layout() places the glyphs, then renderTtf() composes them
 * into one texture, or renderBitmap() draws them as quads straight from the layout. Both caches
 * are reached through font(), which marks them stale when the registry returns another font than
 * last time. They are mutable because const queries such as textBounds() fill them.
 */
#include "engine/text/TextField.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/core/Error.h"
#include "engine/display/QuadVertices.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TtfFont.h"

namespace engine {

namespace {
// A copy of the format with one field changed.
template <class V>
TextFormat with(TextFormat format, V TextFormat::*field, std::type_identity_t<V> value) {
    // type_identity_t keeps `value` out of template deduction, so V comes from the member pointer
    // alone and the argument converts to the field's type.
    format.*field = std::move(value);
    return format;
}
}  // namespace

TextField::TextField(Ptr<FontRegistry> fonts, float width, float height, std::string text, TextFormat format)
    : fonts_(std::move(fonts)), text_(std::move(text)), format_(std::move(format)) {
    // font() and renderTtf() dereference the registry without a check, so a null one has to be
    // refused here.
    if (!fonts_) throw Error("text field: no font registry");
    setBoxSize(width, height);
}

Ptr<TextField> TextField::create(Ptr<FontRegistry> fonts, float width, float height, std::string text,
                                 TextFormat format) {
    return std::make_shared<TextField>(std::move(fonts), width, height, std::move(text), std::move(format));
}

// Both flags go together: the laid-out glyphs carry their colours, so even a change of colour
// alone needs a new layout as well as a new texture.
void TextField::invalidate() {
    dirty_ = true;
    textureDirty_ = true;
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

// The single-field setters all end here, so the comparison also covers them: setting a value the
// format already has costs no new layout or texture.
void TextField::setFormat(TextFormat format) {
    if (format == format_) return;
    format_ = std::move(format);
    invalidate();
}

void TextField::setFont(std::string name) {
    setFormat(with(format_, &TextFormat::font, std::move(name)));
}
void TextField::setFontSize(float size) {
    setFormat(with(format_, &TextFormat::size, size));
}
void TextField::setColor(std::uint32_t rgb) {
    // The top byte is dropped so that 0xff00ff00 and 0x00ff00 compare as the same format and do
    // not cause a redraw.
    setFormat(with(format_, &TextFormat::color, rgb & 0xffffff));
}
void TextField::setBold(bool bold) {
    setFormat(with(format_, &TextFormat::bold, bold));
}
void TextField::setHAlign(HAlign align) {
    setFormat(with(format_, &TextFormat::hAlign, align));
}
void TextField::setVAlign(VAlign align) {
    setFormat(with(format_, &TextFormat::vAlign, align));
}
void TextField::setMultiline(bool multiline) {
    setFormat(with(format_, &TextFormat::multiline, multiline));
}
void TextField::setAutoScale(bool autoScale) {
    setFormat(with(format_, &TextFormat::autoScale, autoScale));
}
void TextField::setMarkupEnabled(bool enabled) {
    if (enabled == markup_) return;
    markup_ = enabled;
    invalidate();
}

void TextField::setBoxSize(float width, float height) {
    // Negative, infinite and NaN sizes become 0, so the layout and the texture size are computed
    // from finite numbers. NaN would also differ from itself in the comparison below and
    // invalidate on each call.
    const float w = std::isfinite(width) ? std::max(0.0f, width) : 0;
    const float h = std::isfinite(height) ? std::max(0.0f, height) : 0;
    if (w == boxW_ && h == boxH_) return;
    boxW_ = w;
    boxH_ = h;
    invalidate();
}

void TextField::setWidth(float value) {
    const float s = std::abs(scaleX());
    // The value is a size in the parent's space while the box is in the field's own: width 100 at
    // scale 2 or -2 makes a box 50 wide. At scale 0 nothing can be divided, and the value becomes
    // the box width itself.
    setBoxSize(s > 0 ? value / s : value, boxH_);
}

void TextField::setHeight(float value) {
    const float s = std::abs(scaleY());
    setBoxSize(boxW_, s > 0 ? value / s : value);
}

// The bounds are those of the box, whatever the text covers; textBounds() gives the extent of the
// text.
Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    return boundsOfRect({0, 0, boxW_, boxH_}, targetSpace);
}

const Ptr<Font>& TextField::font() const {
    // Looked up each time: a font registered after the field was made (a bitmap font loaded later) takes
    // over.
    auto current = fonts_->font(format_.font, format_.bold);
    if (current != font_) {
        font_ = std::move(current);
        dirty_ = true;
        textureDirty_ = true;
    }
    return font_;
}

const TextLayoutResult& TextField::layout() const {
    // Called before the flag is read, because it may set dirty_ when the registry now has another
    // font.
    font();
    if (dirty_) {
        const auto runs =
            markup_ ? parseMarkup(text_, format_.color) : std::vector<TextRun>{{text_, format_.color}};
        layout_ = TextLayout::layout(runs, *font(), format_, boxW_, boxH_);
        dirty_ = false;
    }
    return layout_;
}

Rectangle TextField::textBounds() const {
    return layout().bounds;
}

Ptr<Texture> TextField::ttfTexture() const {
    renderTtf();
    return texture_;
}

Rectangle TextField::ttfTextureRect() const {
    renderTtf();
    return textureRect_;
}

void TextField::render(RenderSupport& support, const RenderState& state) {
    // The cast decides the path on each draw, so a field changes between quads per glyph and one
    // texture as soon as its font does.
    if (dynamic_cast<const BitmapFont*>(font().get())) {
        renderBitmap(support, state);
        return;
    }
    renderTtf();
    if (!texture_) return;
    // The glyph colours are already in the texture's pixels; white vertices leave them as they
    // are, and only the alpha of the state is applied.
    const std::array<Color, 4> white{Color{}, Color{}, Color{}, Color{}};
    support.drawQuad(texture_.get(),
                     makeQuadVertices(state.matrix, textureRect_, {0, 0, 1, 1}, white, state.alpha),
                     state.blend, state.filterPtr());
}

void TextField::renderBitmap(RenderSupport& support, const RenderState& state) const {
    // The static cast relies on render() having just checked the type; do not call this method
    // without that check.
    const auto& bitmap = static_cast<const BitmapFont&>(*font());
    const auto& lay = layout();
    // Taken from the size the layout ended with, not from format_.size, because the text may have
    // been shrunk to fit.
    const float scale = bitmap.scaleFor(lay.size);
    const Rectangle box{0, 0, boxW_, boxH_};
    for (auto& line : lay.lines) {
        for (auto& g : line.glyphs) {
            const auto* glyph = bitmap.glyph(g.codepoint);
            if (!glyph || !glyph->texture) continue;
            const Rectangle r{g.x + glyph->xOffset * scale, line.y + glyph->yOffset * scale,
                              glyph->width * scale, glyph->height * scale};
            // Glyphs outside the box are left out; those across its edge are drawn whole.
            if (r.intersection(box).isEmpty()) continue;
            const Color c = Color::fromRGB(g.color);
            support.drawQuad(glyph->texture.get(),
                             makeQuadVertices(state.matrix, r, {0, 0, 1, 1}, {c, c, c, c}, state.alpha),
                             state.blend, state.filterPtr());
        }
    }
}

// The field stays usable: with both flags set, the next layout() or renderTtf() builds its cache
// again from the text and format, which are kept.
void TextField::dispose() {
    texture_ = nullptr;
    layout_ = {};
    dirty_ = textureDirty_ = true;
    DisplayObject::dispose();
}

void TextField::renderTtf() const {
    font();
    if (!textureDirty_) return;
    // Cleared before the work, so that the early returns below (another kind of font, nothing to
    // draw) also count as done and are not repeated each frame. The null texture is then the
    // cached result.
    textureDirty_ = false;
    // Released before the new text is placed: if this was the last reference, its region of the
    // atlas page is free again and the new text can take it.
    texture_ = nullptr;
    textureRect_ = {};
    const auto* ttf = dynamic_cast<const TtfFont*>(font().get());
    if (!ttf) return;
    const auto& lay = layout();
    // A tab is treated as a space, the same way the layout measures it.
    auto glyphAt = [](const TextLine& line, std::size_t k) {
        return line.glyphs[k].codepoint == U'\t' ? U' ' : line.glyphs[k].codepoint;
    };
    // The glyphs' surfaces, placed in box space.
    struct Placed {
        SDL_Surface* rgba;
        int x, y;
    };
    std::vector<Placed> placed;
    // Frees the surfaces on each way out, including the early return for an empty area and the
    // exception below. It is declared after `placed` and so is destroyed before the list it refers
    // to.
    struct FreeAll {
        std::vector<Placed>& list;
        ~FreeAll() {
            for (auto& p : list) SDL_FreeSurface(p.rgba);
        }
    } freeAll{placed};
    // One glyph a surface, at its place in the layout: SDL_ttf's own pen over a string (shaped advances)
    // drifts from the glyph metrics the layout uses, by up to a pixel a glyph.
    for (auto& line : lay.lines) {
        for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
            const char32_t cp = glyphAt(line, i);
            const auto ink = ttf->ink(cp, lay.size);
            if (ink.right <= ink.left) continue;  // blank
            const TtfFont& face = ttf->faceFor(cp);
            const std::uint32_t rgb = line.glyphs[i].color;
            // The casts keep the low eight bits of each shift: 0x112233 gives 0x11, 0x22, 0x33.
            const SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                                  static_cast<Uint8>(rgb), 255};
            // SDL_ttf starts the surface at the leftmost ink when the glyph reaches left of the pen (the ink
            // box has a pixel of margin).
            const float overhang = std::min(0.0f, ink.left + 1);
            const int dx = static_cast<int>(std::lround(line.glyphs[i].x + overhang));
            const int dy = static_cast<int>(std::lround(line.y + ttf->baselineShift(face, lay.size)));
            const std::string utf8 = TextLayout::encodeUtf8(std::u32string(1, cp));
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(face.handle(lay.size), utf8.c_str(), color);
            if (!rendered) continue;
            // RGBA32 means the bytes R, G, B, A in memory order on any machine, which the blending
            // below relies on when it indexes s[0] to s[3].
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(rendered);
            if (!rgba) throw Error("text field: cannot convert text surface: " + std::string(SDL_GetError()));
            placed.push_back({rgba, dx, dy});
        }
    }
    // The laid-out ink, and whatever a glyph's surface holds past it, within the box.
    Rectangle drawn = lay.bounds;
    for (const auto& p : placed) {
        // Only the columns: the rows keep the line's ink box.
        const Rectangle r{static_cast<float>(p.x), drawn.y, static_cast<float>(p.rgba->w), drawn.height};
        drawn = drawn.united(r);
    }
    const Rectangle area = drawn.intersection({0, 0, boxW_, boxH_});
    // Rounded outward to whole pixels so that no partly covered column or row is lost: 2.3 to 10.2
    // becomes x0 = 2 and w = 9.
    const int x0 = static_cast<int>(std::floor(area.x)), y0 = static_cast<int>(std::floor(area.y));
    const int w = static_cast<int>(std::ceil(area.right())) - x0,
              h = static_cast<int>(std::ceil(area.bottom())) - y0;
    if (area.isEmpty() || w <= 0 || h <= 0) return;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 0);
    for (const auto& p : placed) {
        SDL_Surface* rgba = p.rgba;
        const int dx = p.x - x0, dy = p.y - y0;
        for (int sy = 0; sy < rgba->h; ++sy) {
            const int ty = dy + sy;
            // Surfaces may reach past the area on any side; skipping these rows, and the columns
            // below, is what clips the text to its box.
            if (ty < 0 || ty >= h) continue;
            const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + sy * rgba->pitch;
            for (int sx = 0; sx < rgba->w; ++sx) {
                const int tx = dx + sx;
                if (tx < 0 || tx >= w) continue;
                const std::uint8_t* s = src + sx * 4;
                std::uint8_t* d = &px[(static_cast<std::size_t>(ty) * w + tx) * 4];
                // Neighbouring glyphs can overlap, so each pixel is laid over what is there in
                // straight alpha. With sa = da = 0.5, oa is 0.75 and the colour is (0.5 s + 0.25
                // d) / 0.75. Over an empty pixel the source colour comes out unchanged.
                const float sa = s[3] / 255.0f, da = d[3] / 255.0f;
                const float oa = sa + da * (1 - sa);
                // Both pixels are fully transparent; going on would divide by zero.
                if (oa <= 0) continue;
                for (int k = 0; k < 3; ++k)
                    d[k] = static_cast<std::uint8_t>(std::lround((s[k] * sa + d[k] * da * (1 - sa)) / oa));
                d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
            }
        }
    }
    // On a shared page, so that the texts of a screen draw together; a text larger than a page alone.
    texture_ = fonts_->textAtlas().place(w, h, px);
    // place() only read the pixels, so they are still whole and can be moved into a texture of
    // their own.
    if (!texture_) texture_ = Texture::fromPixels(w, h, std::move(px));
    textureRect_ = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(w),
                    static_cast<float>(h)};
}

}  // namespace engine
