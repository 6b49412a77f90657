/*
 * Turns coloured runs of UTF-8 into lines of positioned glyphs. TextLayout::layout() decodes the
 * runs into one list of characters and has layoutAt() lay it out at a given size, again at smaller
 * sizes while the result does not fit. layoutAt() first breaks the list into lines, then aligns
 * each line, and finally moves lines and block so that ink that can fit stays in the box. Breaking
 * and placing measure through the same Measurer and have to agree, or lines would come out wider
 * than the wrap allowed.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace engine {
namespace {

// One decoded character. `index` counts code points over all runs and travels with the character
// into its glyph, so it skips a number where a line break or a space at a wrap was dropped.
struct Char {
    char32_t cp;
    std::size_t index;
    std::uint32_t color;
};

// The characters at which a line may wrap: space, tab and the ideographic space. A no-break space
// is not among them and holds its neighbours together.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

class Measurer {
public:
    Measurer(const Font& font, const TextFormat& format, float size)
        : font_(font), format_(format), size_(size) {}
    float advance(char32_t c) const { return font_.advance(c == U'\t' ? U' ' : c, size_); }
    float kern(char32_t prev, char32_t c) const {
        // A `prev` of 0 stands for the start of a line, where there is nothing to kern against.
        return format_.kerning && prev ? font_.kerning(prev, c, size_) : 0;
    }

private:
    const Font& font_;
    const TextFormat& format_;
    float size_;
};

// The ink of a line's glyphs, and the line moved inside the box when its glyphs reach past an edge and fit.
void placeInk(TextLine& line, const Font& font, float size, float boxWidth) {
    bool any = false;
    for (auto& g : line.glyphs) {
        if (isSpace(g.codepoint)) continue;
        const auto ink = font.ink(g.codepoint, size);
        if (ink.right <= ink.left) continue;
        const float l = g.x + ink.left, r = g.x + ink.right, t = line.y + ink.top, b = line.y + ink.bottom;
        line.inkLeft = any ? std::min(line.inkLeft, l) : l;
        line.inkRight = any ? std::max(line.inkRight, r) : r;
        line.inkTop = any ? std::min(line.inkTop, t) : t;
        line.inkBottom = any ? std::max(line.inkBottom, b) : b;
        any = true;
    }
    // A blank line gets ink of zero width at its origin. Later steps test inkRight <= inkLeft to
    // leave such lines out.
    if (!any) {
        line.inkLeft = line.inkRight = line.x;
        line.inkTop = line.inkBottom = line.y;
        return;
    }
    // In a box 100 wide, ink from -2 to 50 moves right by 2, and ink from 60 to 103 moves left by
    // 3. Ink no wider than the box cannot pass both edges, so at most one case applies. Wider ink
    // stays where the alignment put it.
    float dx = 0;
    if (boxWidth > 0 && line.inkRight - line.inkLeft <= boxWidth) {
        if (line.inkLeft < 0) dx = -line.inkLeft;
        if (line.inkRight > boxWidth) dx = boxWidth - line.inkRight;
    }
    line.x += dx;
    line.inkLeft += dx;
    line.inkRight += dx;
    for (auto& g : line.glyphs) g.x += dx;
}

// Lays the text out at exactly this size, whether it fits or not. With breakWords false, a word
// longer than a line runs past the box, which lets the caller see that the size is too big.
TextLayoutResult layoutAt(const std::vector<Char>& chars, const Font& font, const TextFormat& format,
                          float size, float boxWidth, float boxHeight, bool breakWords = true) {
    const Measurer m(font, format, size);
    // Starts with one line, so empty text still gives a line with a position and a height.
    std::vector<std::vector<Char>> lines(1);
    float width = 0;  // of lines.back(), pen position after its last char
    const bool wrap = format.multiline && boxWidth > 0;
    std::deque<Char> input(chars.begin(), chars.end());
    bool softStart = false;  // the line began at a wrap: leading spaces are dropped
    while (!input.empty()) {
        const Char c = input.front();
        input.pop_front();
        if (c.cp == U'\r' || c.cp == U'\n') {
            // A CR LF pair is one break; a lone CR or LF is one too. This holds without
            // format.multiline, which controls only the wrapping at the box width.
            if (c.cp == U'\r' && !input.empty() && input.front().cp == U'\n') input.pop_front();
            lines.emplace_back();
            width = 0;
            softStart = false;
            continue;
        }
        auto& line = lines.back();
        if (softStart && line.empty() && isSpace(c.cp)) continue;
        const float next = width + m.kern(line.empty() ? 0 : line.back().cp, c.cp) + m.advance(c.cp);
        // Spaces do not cause a wrap but hang past the edge. The check for an empty line lets a
        // character wider than the box stay alone on its line; without it the character would be
        // put back forever. The small tolerance absorbs rounding in the summed advances.
        if (wrap && !line.empty() && !isSpace(c.cp) && next > boxWidth + 0.001f) {
            auto space =
                std::find_if(line.rbegin(), line.rend(), [](const Char& x) { return isSpace(x.cp); });
            if (space == line.rend() && !breakWords) {
                line.push_back(c);  // the word overflows; autoScale shrinks it instead
                width = next;
                continue;
            }
            // The character goes back first and the word before it is then inserted in front,
            // which keeps their order. With advances of 10 and a box of 40, "ab cd" overflows at
            // d: c returns ahead of d, the line ends as "ab" and the next one reads "cd".
            input.push_front(c);
            if (space != line.rend()) {
                // Move the word after the last space to the next line and feed it again.
                auto cut = space.base();  // first char after the space
                input.insert(input.begin(), cut, line.end());
                line.erase(cut, line.end());
            }
            while (!line.empty() && isSpace(line.back().cp)) line.pop_back();
            lines.emplace_back();
            width = 0;
            // Set only here, after a wrap: spaces that follow a typed line break are kept as
            // indentation.
            softStart = true;
            continue;
        }
        line.push_back(c);
        width = next;
    }

    TextLayoutResult out;
    out.size = size;
    out.lineHeight = font.lineHeight(size);
    const float step = out.lineHeight + format.leading;
    // Leading counts between lines only: three lines of 20 with leading 4 are 68 high, and centred
    // in a box of 100 they start at 16. Text higher than the box gets a negative top when centred
    // or set to the bottom.
    const float textHeight =
        lines.empty() ? 0 : out.lineHeight * lines.size() + format.leading * (lines.size() - 1);
    float top = 0;
    if (format.vAlign == VAlign::Center) top = (boxHeight - textHeight) / 2;
    if (format.vAlign == VAlign::Bottom) top = boxHeight - textHeight;
    bool first = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLine line;
        line.y = top + step * static_cast<float>(i);
        float pen = 0;
        char32_t prev = 0;
        for (auto& c : lines[i]) {
            pen += m.kern(prev, c.cp);
            line.glyphs.push_back({c.cp, pen, m.advance(c.cp), c.color, c.index});
            pen += m.advance(c.cp);
            prev = c.cp;
        }
        // Trailing spaces keep their glyphs but do not count in the width, so they do not push
        // centred or right-aligned text to the left. The width has to be read while glyph
        // positions still start at 0, before line.x is added.
        std::size_t visible = lines[i].size();
        while (visible > 0 && isSpace(lines[i][visible - 1].cp)) --visible;
        line.width = visible == 0 ? 0 : line.glyphs[visible - 1].x + line.glyphs[visible - 1].advance;
        if (format.hAlign == HAlign::Center) line.x = (boxWidth - line.width) / 2;
        if (format.hAlign == HAlign::Right) line.x = boxWidth - line.width;
        for (auto& g : line.glyphs) g.x += line.x;
        placeInk(line, font, size, boxWidth);
        out.lines.push_back(std::move(line));
    }
    // The block moves down or up when its glyphs reach past the top or bottom and it fits.
    float inkTop = 0, inkBottom = 0;
    bool any = false;
    for (auto& l : out.lines) {
        // Blank lines have no ink to keep inside the box and would otherwise stretch the range
        // with their bare position.
        if (l.inkRight <= l.inkLeft) continue;
        inkTop = any ? std::min(inkTop, l.inkTop) : l.inkTop;
        inkBottom = any ? std::max(inkBottom, l.inkBottom) : l.inkBottom;
        any = true;
    }
    float dy = 0;
    if (any && boxHeight > 0 && inkBottom - inkTop <= boxHeight) {
        if (inkTop < 0) dy = -inkTop;
        if (inkBottom > boxHeight) dy = boxHeight - inkBottom;
    }
    // One shift for all lines keeps their spacing. Glyphs store only x and take their height from
    // the line, so moving l.y moves them too.
    for (auto& l : out.lines) {
        l.y += dy;
        l.inkTop += dy;
        l.inkBottom += dy;
        Rectangle r{l.x, l.y, l.width, out.lineHeight};
        if (l.inkRight > l.inkLeft)
            r = r.united({l.inkLeft, l.inkTop, l.inkRight - l.inkLeft, l.inkBottom - l.inkTop});
        if (l.width > 0 || l.inkRight > l.inkLeft) {
            out.bounds = first ? r : out.bounds.united(r);
            first = false;
        }
    }
    // Nothing visible at all: the bounds keep the aligned position and the text height but have no
    // width. No ink means dy is 0, so `top` is still right.
    if (first && !out.lines.empty()) out.bounds = {out.lines[0].x, top, 0, textHeight};
    return out;
}

}  // namespace

TextLayoutResult TextLayout::layout(const std::vector<TextRun>& runs, const Font& font,
                                    const TextFormat& format, float boxWidth, float boxHeight) {
    std::vector<Char> chars;
    for (auto& run : runs) {
        // chars.size() is read before the push and so is the position of the new character.
        for (char32_t cp : decodeUtf8(run.text)) chars.push_back({cp, chars.size(), run.color});
    }
    // A size that is zero, negative, infinite or NaN falls back to 12.
    float size = std::isfinite(format.size) && format.size > 0 ? format.size : 12;
    auto result = layoutAt(chars, font, format, size, boxWidth, boxHeight);
    // A single line always shrinks to fit whole; wrapped text only with autoScale.
    const bool shrink = format.multiline ? format.autoScale : boxWidth > 0 && boxHeight > 0;
    if (!shrink || chars.empty()) return result;
    // Width is judged by the ink, not by the advances, so side bearings and trailing spaces do not
    // force a smaller size. Height is judged by the ink for unwrapped text, but by full line
    // heights with leading for multiline text.
    auto fits = [&](const TextLayoutResult& r) {
        float left = 0, right = 0, top = 0, bottom = 0;
        bool any = false;
        for (auto& l : r.lines) {
            if (l.inkRight <= l.inkLeft) continue;
            left = any ? std::min(left, l.inkLeft) : l.inkLeft;
            right = any ? std::max(right, l.inkRight) : l.inkRight;
            top = any ? std::min(top, l.inkTop) : l.inkTop;
            bottom = any ? std::max(bottom, l.inkBottom) : l.inkBottom;
            any = true;
        }
        // Text of spaces alone has no ink and fits any box.
        if (!any) return true;
        if (right - left > boxWidth + 0.001f) return false;
        if (!format.multiline) return bottom - top <= boxHeight + 0.001f;
        const float h = r.lineHeight * r.lines.size() + format.leading * (r.lines.size() - 1);
        return h <= boxHeight + 0.001f;
    };
    // Shrinking is tried before breaking words; words are broken only when no size fits without.
    for (bool breakWords : {false, true}) {
        // The second pass starts again from the full size, since broken words may fit at a larger
        // size than whole ones did.
        float trial = size;
        result = layoutAt(chars, font, format, trial, boxWidth, boxHeight, breakWords);
        // Goes down in steps of 1 and stops at 1: 12.5, 11.5 and so on to 1.5, then 1. A size that
        // starts at 1 or below is not reduced. Each step is a complete layout, because wraps and
        // kerning change with the size.
        while (!fits(result) && trial > 1) {
            trial = std::max(1.0f, trial - 1);
            result = layoutAt(chars, font, format, trial, boxWidth, boxHeight, breakWords);
        }
        // Unwrapped text has no words to break, so a second pass would repeat the first. If
        // nothing fits, the last and smallest layout is returned.
        if (fits(result) || !format.multiline) break;
    }
    return result;
}

// Does not fail on malformed input: each bad sequence becomes U+FFFD and decoding goes on behind
// it. For the bytes E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
std::u32string TextLayout::decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xe0) == 0xc0) {
            extra = 1, cp = b & 0x1f, min = 0x80;
        } else if ((b & 0xf0) == 0xe0) {
            extra = 2, cp = b & 0x0f, min = 0x800;
        } else if ((b & 0xf8) == 0xf0) {
            extra = 3, cp = b & 0x07, min = 0x10000;
        } else {
            // A continuation byte without a lead, or a byte that cannot start a sequence, is
            // replaced on its own.
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        bool ok = true;
        std::size_t used = 0;
        for (int k = 1; k <= extra; ++k) {
            const std::size_t at = i + static_cast<std::size_t>(k);
            // The byte that breaks the sequence is not counted in `used` and is read again as a
            // start: E2 82 41 gives U+FFFD and then A.
            if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xc0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[at]) & 0x3f);
            used = static_cast<std::size_t>(k);
        }
        // `min` catches overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values past
        // 0x10FFFF are no characters either.
        if (!ok || cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) cp = 0xfffd;
        out.push_back(cp);
        i += used + 1;
    }
    return out;
}

// The reverse of decodeUtf8(): 0x20AC becomes E2 82 AC. The values are not checked here; those
// from decodeUtf8() are already valid code points.
std::string TextLayout::encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

}  // namespace engine
