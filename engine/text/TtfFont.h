#pragma once
#include <map>
#include <string>
#include <utility>

#include "engine/core/Ptr.h"
#include "engine/text/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A TrueType font file through SDL2_ttf, opened once per whole point size that is asked for.
class TtfFont final : public Font {
public:
    // Throws Error naming the file when it cannot be opened.
    TtfFont(std::string name, std::string path);
    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    const std::string& name() const override { return name_; }
    const std::string& path() const { return path_; }
    float lineHeight(float size) const override;
    float advance(char32_t codepoint, float size) const override;
    float kerning(char32_t previous, char32_t codepoint, float size) const override;
    bool hasGlyph(char32_t codepoint) const override;
    Ink ink(char32_t codepoint, float size) const override;

    // The SDL_ttf handle at the size rounded to whole points (at least 1); owned by this font.
    TTF_Font* handle(float size) const;
    static int pointSize(float size);

    // A face that draws the code points this one lacks (CJK, say), on this face's baseline.
    void setFallback(Ptr<TtfFont> fallback);
    const Ptr<TtfFont>& fallback() const { return fallback_; }
    // The face that draws the code point: this one, or the fallback when only it has the glyph.
    const TtfFont& faceFor(char32_t codepoint) const;
    // How far the face's text surfaces sit below this face's (their ascents differ).
    float baselineShift(const TtfFont& face, float size) const;

private:
    std::string name_, path_;
    Ptr<TtfFont> fallback_;
    bool provides(char32_t codepoint) const;
    mutable std::map<int, TTF_Font*> handles_;
    struct Metrics {
        float advance = 0;
        Ink ink;
    };
    const Metrics& metrics(char32_t codepoint, float size) const;
    mutable std::map<std::pair<int, char32_t>, Metrics> metrics_;
};

}  // namespace engine
