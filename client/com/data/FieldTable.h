#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "client/com/data/Cell.h"
#include "client/com/data/Record.h"

namespace com::data {

// The scalar fields of one record class, by name, in declaration order (base class fields first).
class FieldTable {
public:
    using Member = std::variant<std::int32_t Record::*, std::uint32_t Record::*, double Record::*,
                                std::string Record::*, bool Record::*>;
    struct Entry {
        std::string_view name;
        Member member;
    };

    template <class C, class T>
    static Entry entry(std::string_view name, T C::*m) {
        static_assert(std::is_base_of_v<Record, C>);
        static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
                          std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                          std::is_same_v<T, bool>,
                      "a reflected field is an int32, uint32, double, text or Boolean");
        return Entry{name, static_cast<T Record::*>(m)};
    }

    FieldTable(std::string_view className, const FieldTable* base, std::initializer_list<Entry> own);

    std::string_view className() const { return className_; }
    // Whether this is `other` or a table of a class derived from it.
    bool derivesFrom(const FieldTable& other) const {
        for (const FieldTable* t = this; t; t = t->base_)
            if (t == &other) return true;
        return false;
    }
    const std::vector<Entry>& entries() const { return entries_; }
    const Entry* find(std::string_view name) const;

    // Assigns a cell to the named field with the field's conversion; throws engine::Error naming the
    // column and the class when the class has no such field.
    void set(Record& r, std::string_view name, const Cell& cell) const;
    // Same, but returns false instead of throwing for an unknown name.
    bool trySet(Record& r, std::string_view name, const Cell& cell) const;
    static void assign(Record& r, const Entry& e, const Cell& cell);
    static Cell get(const Record& r, const Entry& e);
    Cell get(const Record& r, std::string_view name) const;

private:
    std::string_view className_;
    const FieldTable* base_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string_view, std::size_t> index_;
};

}  // namespace com::data
