#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

namespace game::data {

// The groups of a cell like "{10001,2}{10001,5}" as integers, held in one flat buffer: each group is
// its length followed by its values, so a row's list costs one allocation however many groups it has.
class DigitGroups {
public:
    using Group = std::span<const std::int32_t>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Group;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Group;

        const_iterator() = default;
        explicit const_iterator(const std::int32_t* at) : at_(at) {}
        Group operator*() const { return Group(at_ + 1, static_cast<std::size_t>(*at_)); }
        const_iterator& operator++() {
            at_ += 1 + *at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        const std::int32_t* at_ = nullptr;
    };

    DigitGroups() = default;
    DigitGroups(std::initializer_list<std::initializer_list<std::int32_t>> groups) {
        for (const auto& g : groups) {
            flat_.push_back(static_cast<std::int32_t>(g.size()));
            flat_.insert(flat_.end(), g.begin(), g.end());
        }
        count_ = groups.size();
    }

    // Same groups as TableCells::pairList, each digit run read as TableCells::toInt reads it.
    static DigitGroups parse(std::string_view text);

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Group i; walks the groups before it.
    Group operator[](std::size_t i) const;
    const_iterator begin() const { return const_iterator(flat_.data()); }
    const_iterator end() const { return const_iterator(flat_.data() + flat_.size()); }
    bool operator==(const DigitGroups&) const = default;

private:
    std::vector<std::int32_t> flat_;
    std::size_t count_ = 0;
};

}  // namespace game::data
