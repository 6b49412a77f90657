#include "engine/text/TtfFont.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"

namespace engine {

TtfFont::TtfFont(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {
    if (TTF_Init() != 0) throw Error("font '" + name_ + "': SDL_ttf: " + TTF_GetError());
    try {
        handle(12);  // fails early for a missing or broken file
    } catch (...) {
        TTF_Quit();
        throw;
    }
}

TtfFont::~TtfFont() {
    for (auto& [size, font] : handles_) TTF_CloseFont(font);
    TTF_Quit();
}

int TtfFont::pointSize(float size) {
    if (!std::isfinite(size)) return 1;
    return std::clamp(static_cast<int>(std::lround(size)), 1, 1000);
}

TTF_Font* TtfFont::handle(float size) const {
    const int pt = pointSize(size);
    if (auto it = handles_.find(pt); it != handles_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pt);
    if (!font) throw Error("font '" + name_ + "' (" + path_ + "): " + TTF_GetError());
    handles_[pt] = font;
    return font;
}

float TtfFont::lineHeight(float size) const {
    return static_cast<float>(TTF_FontLineSkip(handle(size)));
}

void TtfFont::setFallback(Ptr<TtfFont> fallback) {
    if (fallback.get() == this) fallback = nullptr;
    fallback_ = std::move(fallback);
    metrics_.clear();
}

bool TtfFont::provides(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(handle(12), static_cast<Uint32>(codepoint)) != 0;
}

const TtfFont& TtfFont::faceFor(char32_t codepoint) const {
    if (fallback_ && !provides(codepoint) && fallback_->provides(codepoint)) return *fallback_;
    return *this;
}

float TtfFont::baselineShift(const TtfFont& face, float size) const {
    if (&face == this) return 0;
    return static_cast<float>(TTF_FontAscent(handle(size)) - TTF_FontAscent(face.handle(size)));
}

const TtfFont::Metrics& TtfFont::metrics(char32_t codepoint, float size) const {
    const auto key = std::make_pair(pointSize(size), codepoint);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    Metrics m;
    TTF_Font* font = faceFor(codepoint).handle(size);
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &adv) == 0) {
        // The ink stands on this face's baseline, whichever face draws it.
        const int ascent = TTF_FontAscent(handle(size));
        m.advance = static_cast<float>(adv);
        // Antialiasing and SDL_ttf's own pen may put a pixel or two past the outline's box.
        m.ink = {static_cast<float>(minx - 1), static_cast<float>(maxx + 2),
                 static_cast<float>(ascent - maxy - 1), static_cast<float>(ascent - miny + 1)};
        // Blank glyphs draw nothing.
        if (maxx <= minx || maxy <= miny) m.ink = {0, 0, 0, 0};
    }
    return metrics_[key] = m;
}

float TtfFont::advance(char32_t codepoint, float size) const {
    return metrics(codepoint, size).advance;
}

Font::Ink TtfFont::ink(char32_t codepoint, float size) const {
    return metrics(codepoint, size).ink;
}

// SDL_ttf draws a run with its own pen, which leaves out the kerning table's pairs ("Ta" comes out 7
// units wider than the table says at 28), so glyphs are spaced by their advances alone, as drawn; with
// the table the last glyphs fell outside the measured bounds and were cut.
float TtfFont::kerning(char32_t, char32_t, float) const {
    return 0;
}

bool TtfFont::hasGlyph(char32_t codepoint) const {
    return provides(codepoint) || (fallback_ && fallback_->provides(codepoint));
}

}  // namespace engine
