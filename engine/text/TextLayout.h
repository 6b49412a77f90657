#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/geom/Rectangle.h"
#include "engine/text/Font.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TextMarkup.h"

namespace engine {

struct PlacedGlyph {
    char32_t codepoint = 0;
    float x = 0;        // pen position in the box
    float advance = 0;  // without kerning
    std::uint32_t color = 0;
    std::size_t index =
        0;  // of the code point in the shown text (markup removed); spaces dropped at wraps leave gaps
};

struct TextLine {
    float x = 0, y = 0;  // top left, after alignment
    float width = 0;     // without trailing spaces
    // What the glyphs draw, overhang included, in box coordinates.
    float inkLeft = 0, inkRight = 0, inkTop = 0, inkBottom = 0;
    std::vector<PlacedGlyph> glyphs;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float size = 0;  // after autoScale
    float lineHeight = 0;
    Rectangle bounds;  // around the drawn lines (glyph overhang included), in box coordinates
};

// Places colour runs in a box: greedy wrapping at spaces (a word longer than the box is broken), hard breaks
// at '\n', '\r' and "\r\n", alignment per line and for the block. A line whose glyphs reach past the box
// edge is moved inside when it fits. Text too large for its box is shrunk until it fits whole: always for a
// single line, with autoScale for wrapped text.
class TextLayout {
public:
    static TextLayoutResult layout(const std::vector<TextRun>& runs, const Font& font,
                                   const TextFormat& format, float boxWidth, float boxHeight);
    // UTF-8 to code points; a malformed sequence becomes U+FFFD.
    static std::u32string decodeUtf8(std::string_view text);
    static std::string encodeUtf8(std::u32string_view text);
};

}  // namespace engine
