#pragma once
#include <string>

namespace engine {

// Metrics of a font at a given size (points). Bitmap fonts scale their native size; TTF fonts render at it.
class Font {
public:
    virtual ~Font() = default;
    virtual const std::string& name() const = 0;
    // Distance between the tops of two lines.
    virtual float lineHeight(float size) const = 0;
    // Pen advance of one code point (0 for a code point the font lacks).
    virtual float advance(char32_t codepoint, float size) const = 0;
    virtual float kerning(char32_t previous, char32_t codepoint, float size) const = 0;
    virtual bool hasGlyph(char32_t codepoint) const = 0;
    // Where the glyph draws: left and right from the pen position (reaching past 0 and the advance for an
    // overhang), top and bottom from the top of its line.
    struct Ink {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    virtual Ink ink(char32_t codepoint, float size) const {
        return {0, advance(codepoint, size), 0, lineHeight(size)};
    }
};

}  // namespace engine
