/*
 * Turns marked-up text into runs of one colour in a single left-to-right pass, and escapes plain
 * text so that the same pass gives it back unchanged. parseMarkup keeps a stack of colours with
 * the default at the bottom: an opening font tag pushes, a closing one pops, and literal bytes
 * gather in a buffer that is flushed as a run before the stack changes. The helpers read string
 * views into the caller's text. Markup that is not recognised is no error; it is kept as text.
 */
#include "engine/text/TextMarkup.h"

#include <cctype>
#include <optional>

namespace engine {
namespace {

// Takes exactly six hex digits after '#' or '0x'. Anything else gives nullopt, which parseMarkup
// replaces with the enclosing colour.
std::optional<std::uint32_t> parseColor(std::string_view v) {
    if (v.starts_with("#")) {
        v.remove_prefix(1);
    } else if (v.starts_with("0x") || v.starts_with("0X")) {
        v.remove_prefix(2);
    } else {
        return std::nullopt;
    }
    if (v.size() != 6) return std::nullopt;
    std::uint32_t c = 0;
    for (char ch : v) {
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
        // Moves the digits so far up by four bits and adds the next: "1a" takes c from 0 to 1,
        // then to 1 * 16 + 10 = 26. Six digits need 24 bits, so c cannot overflow.
        c = c * 16 +
            static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(ch))
                                           ? ch - '0'
                                           : std::tolower(static_cast<unsigned char>(ch)) - 'a' + 10);
    }
    return c;
}

// `s` starts with `prefix`, letters compared without case.
bool startsNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

std::size_t findNoCase(std::string_view s, std::string_view what) {
    // Compared as a sum because s.size() - what.size() would wrap round when s is the shorter one.
    for (std::size_t i = 0; i + what.size() <= s.size(); ++i)
        if (startsNoCase(s.substr(i), what)) return i;
    return std::string_view::npos;
}

// Length of a <font color="..."> opening tag (any case) at the start of `s` and its colour, if it is one.
std::size_t openTag(std::string_view s, std::optional<std::uint32_t>& color) {
    if (!startsNoCase(s, "<font")) return 0;
    const auto end = s.find('>');
    if (end == std::string_view::npos) return 0;
    // Cuts off the five characters of "<font" and the '>': `<font color="#ff0000">` leaves `
    // color="#ff0000"`.
    std::string_view inner = s.substr(5, end - 5);
    // Turns down longer names such as "<fonts>"; a bare "<font>" passes and has no colour.
    if (!inner.empty() && inner.front() != ' ') return 0;
    const auto at = findNoCase(inner, "color=");
    color.reset();
    if (at != std::string_view::npos) {
        std::string_view value = inner.substr(at + 6);
        if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
            const char quote = value.front();
            const auto close = value.find(quote, 1);
            // No closing quote before the first '>': 0 tells parseMarkup that this is not a tag.
            if (close == std::string_view::npos) return 0;
            // A value that does not parse leaves the colour empty, but the tag still counts, so
            // that its </font> has an entry to pop.
            color = parseColor(value.substr(1, close - 1));
        }
    }
    return end + 1;
}

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view text, std::uint32_t defaultColor) {
    std::vector<TextRun> runs;
    // Never empty, since </font> pops only while a pushed colour is left; stack.back() is
    // therefore valid throughout.
    std::vector<std::uint32_t> stack{defaultColor};
    std::string current;
    // Has to run before a push or pop, because the buffered text takes the colour on top of the
    // stack. Text in the same colour as the last run is joined to it, so "a<font>b</font>" gives
    // one run.
    auto flush = [&] {
        if (current.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back()) {
            runs.back().text += current;
        } else {
            runs.push_back({current, stack.back()});
        }
        current.clear();
    };
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.front() == '<') {
            std::optional<std::uint32_t> color;
            if (const auto n = openTag(rest, color)) {
                flush();
                stack.push_back(color.value_or(stack.back()));
                i += n;
                continue;
            }
            // With only the default left, a stray </font> falls through and shows as text.
            if (startsNoCase(rest, "</font>") && stack.size() > 1) {
                flush();
                stack.pop_back();
                i += 7;
                continue;
            }
            // Bold marks: the runs carry colour only.
            if (startsNoCase(rest, "<b>") || startsNoCase(rest, "</b>")) {
                i += rest[1] == '/' ? 4 : 3;
                continue;
            }
        } else if (rest.front() == '&') {
            bool matched = false;
            for (auto& [entity, ch] : kEntities) {
                if (rest.starts_with(entity)) {
                    // The decoded character goes straight to the output and is not scanned again,
                    // so "&amp;lt;" gives "&lt;" and not '<'.
                    current += ch;
                    i += entity.size();
                    matched = true;
                    break;
                }
            }
            if (matched) continue;
        }
        // Copies single bytes. UTF-8 sequences survive, because their bytes never equal '<' or
        // '&'.
        current += rest.front();
        ++i;
    }
    flush();
    return runs;
}

std::string escapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            // Quotes may stay as they are: the parser gives them a meaning only inside a tag, and
            // no tag can begin once '<' is escaped.
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace engine
