#pragma once
#include <cstdint>
#include <string>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    std::string font;  // a registered font name; unknown names use the default TTF font
    float size = 12;
    std::uint32_t color = 0xffffff;  // 0xRRGGBB
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool multiline = false;  // wrap at the box width
    bool autoScale = false;  // shrink the size until the text fits its box
    bool kerning = true;
    float leading = 0;  // extra space between lines
    bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
