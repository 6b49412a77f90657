/*
 * Builds a class's list of named member pointers and uses it to convert between typed fields and
 * Cells. The constructor fills the entries and a name index once; a lookup goes from name to
 * position to entry, and assign or get then picks the conversion from the member pointer's type.
 * trySet and set add the column and the class to the error text.
 */
#include "client/com/data/FieldTable.h"

#include "engine/core/Error.h"

namespace com::data {

FieldTable::FieldTable(std::string_view className, const FieldTable* base, std::initializer_list<Entry> own)
    : className_(className), base_(base) {
    if (base) entries_ = base->entries_;
    entries_.insert(entries_.end(), own.begin(), own.end());
    // emplace keeps the first position of a repeated name, so a name in both the base and the own
    // list resolves to the base's entry, though entries_ holds both. The keys are views, so the
    // names must outlive the table.
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].name, i);
}

const FieldTable::Entry* FieldTable::find(std::string_view name) const {
    auto it = index_.find(name);
    // Points into entries_, which does not change after construction, so a caller may keep the
    // pointer while the table lives, as Data::initData does across rows.
    return it == index_.end() ? nullptr : &entries_[it->second];
}

void FieldTable::assign(Record& r, const Entry& e, const Cell& cell) {
    std::visit(
        [&](auto m) {
            using T = std::remove_reference_t<decltype(r.*m)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                r.*m = cell.toInt();
            else if constexpr (std::is_same_v<T, std::uint32_t>)
                r.*m = cell.toUInt();
            else if constexpr (std::is_same_v<T, double>)
                r.*m = cell.toReal();
            else if constexpr (std::is_same_v<T, std::string>)
                r.*m = cell.toText();
            else
                r.*m = cell.toBool();
        },
        e.member);
}

Cell FieldTable::get(const Record& r, const Entry& e) {
    return std::visit(
        [&](auto m) -> Cell {
            using T = std::remove_cvref_t<decltype(r.*m)>;
            // Both integer types fit a double without loss: it holds whole numbers up to 2^53
            // exactly, well above the uint32 maximum of 4294967295.
            if constexpr (std::is_same_v<T, std::int32_t>)
                return Cell(static_cast<double>(r.*m));
            else if constexpr (std::is_same_v<T, std::uint32_t>)
                return Cell(static_cast<double>(r.*m));
            else if constexpr (std::is_same_v<T, double>)
                return Cell(r.*m);
            else if constexpr (std::is_same_v<T, std::string>)
                return Cell(r.*m);
            else
                return Cell(r.*m);
        },
        e.member);
}

Cell FieldTable::get(const Record& r, std::string_view name) const {
    const Entry* e = find(name);
    if (!e)
        throw engine::Error("field '" + std::string(name) + "' is not a field of " + std::string(className_));
    return get(r, *e);
}

bool FieldTable::trySet(Record& r, std::string_view name, const Cell& cell) const {
    const Entry* e = find(name);
    if (!e) return false;
    try {
        assign(r, *e, cell);
    } catch (const engine::Error& err) {
        throw engine::Error("column '" + std::string(name) + "' of " + std::string(className_) + ": " +
                            err.what());
    }
    return true;
}

void FieldTable::set(Record& r, std::string_view name, const Cell& cell) const {
    if (!trySet(r, name, cell))
        throw engine::Error("column '" + std::string(name) + "' is not a field of " +
                            std::string(className_));
}

}  // namespace com::data
