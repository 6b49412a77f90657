#pragma once
#include <memory>
#include <string>
#include <vector>

namespace com::langue {

// Masks listed words in a text: every occurrence of every entry, compared exactly (case included),
// becomes "**".
class WordFilter {
public:
    static std::shared_ptr<WordFilter> instance();

    // Keeps the non-empty entries of the ","-separated list, in order (a leading byte-order mark is
    // dropped).
    void init(const std::string& wordList);
    std::string filter(const std::string& words) const;

    const std::vector<std::string>& keyWords() const { return keyWords_; }
    std::size_t COUNT() const { return keyWords_.size(); }

private:
    std::vector<std::string> keyWords_;
    std::vector<std::u32string> decoded_;
};

}  // namespace com::langue
