#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text in one colour (0xRRGGBB).
struct TextRun {
    std::string text;
    std::uint32_t color = 0;
    bool operator==(const TextRun&) const = default;
};

// Splits text with <font color="#rrggbb">...</font> (nestable, tag and attribute names in any case) into
// colour runs; <b> and </b> are dropped. The entities &lt; &gt; &amp; &quot; &apos; are decoded; any
// other '<' or '&' is text as it stands.
std::vector<TextRun> parseMarkup(std::string_view text, std::uint32_t defaultColor);
// Makes player text show literally under parseMarkup.
std::string escapeMarkup(std::string_view text);

}  // namespace engine
