/*
 * Moves values between records by field name, using the field table that each record's class
 * supplies. Row cells go in through FieldTable::set, while copies and readObject walk the source's
 * entries and match them in the target's table. A name the target lacks throws engine::Error,
 * unless assignRow was told to skip it, and fields written before the throw keep their new values.
 */
#include "client/com/data/Data.h"

#include <algorithm>

namespace com::data {

COM_DATA_FIELDS(Data, void, id, name)

void Data::assignRow(Record& target, const RowObject& row, std::initializer_list<std::string_view> skip) {
    const FieldTable& t = target.fields();
    for (const auto& [column, cell] : row.cells) {
        if (std::find(skip.begin(), skip.end(), column) != skip.end()) continue;
        t.set(target, column, cell);
    }
}

const FieldTable::Entry& Data::fieldOf(const Record& r, std::string_view field) {
    const FieldTable::Entry* e = r.fields().find(field);
    if (!e)
        throw engine::Error("field '" + std::string(field) + "' is not a field of " +
                            std::string(r.fields().className()));
    return *e;
}

void Data::copyFields(Record& target, const Record& source) {
    const FieldTable& to = target.fields();
    if (to.derivesFrom(source.fields())) {
        // One class, or the target's class derives from the source's: each of the source's fields
        // straight across, as the cell round trip would give it.
        for (const auto& e : source.fields().entries())
            std::visit([&](auto m) { target.*m = source.*m; }, e.member);
        return;
    }
    // Reached when the target's class neither is nor derives from the source's. Fields of one name
    // may differ in type here, so each value goes through a Cell and takes the target field's
    // conversion.
    for (const auto& e : source.fields().entries()) {
        const FieldTable::Entry* dst = to.find(e.name);
        if (!dst)
            throw engine::Error("copy: field '" + std::string(e.name) + "' of " +
                                std::string(source.fields().className()) + " is not a field of " +
                                std::string(to.className()));
        FieldTable::assign(target, *dst, FieldTable::get(source, e));
    }
}

std::shared_ptr<Record> Data::cloneRecord() const {
    auto r = newInstance();
    copyFields(*r, *this);
    return r;
}

void Data::readObject(Record& child, const Record& obj) {
    const FieldTable& to = child.fields();
    for (const auto& e : obj.fields().entries()) {
        const FieldTable::Entry* dst = to.find(e.name);
        if (!dst)
            throw engine::Error("readObject: " + std::string(to.className()) + " has no field '" +
                                std::string(e.name) + "'");
        Cell v = FieldTable::get(obj, e);
        // A Boolean field takes the integer value's test against zero: an int field holding 2
        // gives 2 != 0 and stores true, whatever Cell::toBool would make of the raw value.
        if (std::holds_alternative<bool Record::*>(dst->member)) v = Cell(v.toInt() != 0);
        FieldTable::assign(child, *dst, v);
    }
}

std::string Data::toString() const {
    std::string out;
    for (const auto& e : fields().entries()) {
        out += e.name;
        out += ": ";
        out += FieldTable::get(*this, e).toText();
        out += ' ';
    }
    return out;
}

}  // namespace com::data
