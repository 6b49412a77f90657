/*
 * Turns a pattern into an ordered list of accept and exclude ranges and tests code points against
 * it. The constructor first decodes the pattern into tokens that remember whether they were
 * escaped, then folds them into rules_. accepts() starts from acceptByDefault_ and lets the rules
 * override it in order, and filter() applies that test to each decoded code point.
 */
#include "engine/ui/RestrictPattern.h"

#include <utility>

#include "engine/ui/Utf8.h"

namespace engine {

RestrictPattern::RestrictPattern(std::string_view pattern) : pattern_(pattern) {
    if (pattern.empty()) return;
    struct Token {
        char32_t cp;
        bool escaped;
    };
    std::vector<Token> tokens;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        char32_t cp = utf8::decode(pattern, pos);
        if (cp == utf8::kInvalid) continue;
        // A backslash at the very end has nothing to escape and stays a literal character.
        if (cp == U'\\' && pos < pattern.size()) {
            char32_t next = utf8::decode(pattern, pos);
            if (next != utf8::kInvalid) tokens.push_back({next, true});
            continue;
        }
        tokens.push_back({cp, false});
    }
    bool accept = true;
    // A leading "^" means all but the excluded: "^0-9" starts from true and its one rule turns
    // digits off, while "a-z^q" starts from false.
    acceptByDefault_ = !tokens.empty() && tokens[0].cp == U'^' && !tokens[0].escaped;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.cp == U'^' && !t.escaped) {
            accept = !accept;
            continue;
        }
        char32_t first = t.cp, last = t.cp;
        // "a-z": a dash between two characters; a leading or trailing dash is literal.
        if (i + 2 < tokens.size() && tokens[i + 1].cp == U'-' && !tokens[i + 1].escaped &&
            !(tokens[i + 2].cp == U'^' && !tokens[i + 2].escaped)) {
            last = tokens[i + 2].cp;
            i += 2;
            if (last < first) std::swap(first, last);
        }
        rules_.push_back({first, last, accept});
    }
}

bool RestrictPattern::accepts(char32_t cp) const {
    if (pattern_.empty()) return true;
    bool result = acceptByDefault_;
    // No early exit, since the last matching rule decides: for "a-z^q", q is first accepted and
    // then excluded.
    for (const Rule& r : rules_)
        if (cp >= r.first && cp <= r.last) result = r.accept;
    return result;
}

std::string RestrictPattern::filter(std::string_view text) const {
    if (pattern_.empty()) return std::string(text);
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = pos;
        char32_t cp = utf8::decode(text, pos);
        if (cp != utf8::kInvalid && accepts(cp)) out.append(text.substr(start, pos - start));
    }
    return out;
}

}  // namespace engine
