#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A set of accepted characters written as "0-9a-zA-Z@.": single characters and ranges; "^" switches
// between accepting and excluding what follows ("^0-9" excludes digits, "a-z^q" accepts a-z except q);
// "\" escapes "-", "^" and "\". Later entries override earlier ones. An empty pattern accepts everything.
class RestrictPattern {
public:
    RestrictPattern() = default;
    explicit RestrictPattern(std::string_view pattern);

    bool accepts(char32_t cp) const;
    // The accepted code points of well-formed UTF-8 `text`, in order.
    std::string filter(std::string_view text) const;
    const std::string& pattern() const { return pattern_; }
    bool empty() const { return pattern_.empty(); }

private:
    struct Rule {
        char32_t first, last;
        bool accept;
    };
    std::string pattern_;
    std::vector<Rule> rules_;
    bool acceptByDefault_ = true;
};

}  // namespace engine
