#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "client/com/data/Fields.h"
#include "client/com/data/Record.h"
#include "client/com/data/RowAssigner.h"
#include "client/com/data/RowMemory.h"
#include "client/com/data/RowObject.h"
#include "client/com/data/TableRows.h"
#include "engine/codec/Amf3TableReader.h"
#include "engine/codec/ByteArray.h"
#include "engine/core/Error.h"

namespace com::data {

// Base of the table rows: `id` and `name`, the generic table reader and the field-copy rules.
class Data : public Record {
    COM_DATA_RECORD(Data)
public:
    std::int32_t id = 0;
    std::string name;

    // Copies every column of the row onto the field of the same name; a column that is not a field
    // throws. Columns listed in `skip` are left to the caller.
    static void assignRow(Record& target, const RowObject& row,
                          std::initializer_list<std::string_view> skip = {});

    // Reads one table and puts one new Row per element into `hash` under the field named `key`
    // (a later row with the same key replaces the earlier one; the map is not cleared).
    template <class Row, class Map>
    static void initData(const engine::ByteArray& bytes, Map& hash, std::string_view key = "id") {
        const FieldTable::Entry* keyField = nullptr;
        readRows<Row>(bytes, [&](std::shared_ptr<Row> row) {
            if (!keyField) keyField = &fieldOf(*row, key);
            auto k = keyOf<typename Map::key_type>(FieldTable::get(*row, *keyField));
            return hash.put(std::move(k), std::move(row));
        });
    }

    // Same, with the key built by `keyOf(row)` (composite text keys).
    template <class Row, class Map, class KeyFn>
    static void initDataBy(const engine::ByteArray& bytes, Map& hash, KeyFn keyOfRow) {
        readRows<Row>(bytes, [&](std::shared_ptr<Row> row) {
            auto k = keyOfRow(*row);
            return hash.put(std::move(k), std::move(row));
        });
    }

    // The memory of the rows of one table read.
    static RowMemory rowMemory(const engine::ByteArray& bytes) { return RowMemory(bytes.length()); }

    // Reads one table straight into new Rows, each column onto the field of its name, and hands
    // each row to `take` in table order (a large table is read on several threads, see forEachSplit).
    template <class Row, class Take>
    static void readRows(const engine::ByteArray& bytes, Take take) {
        TableRows::forEachSplit(
            bytes, Row::table(), {},
            [](const TableRows::Row& cells, RowMemory& memory) {
                auto row = memory.make<Row>();
                cells.assign(*row);
                return row;
            },
            take);
    }

    // The value of the named field as a map key of type K (int32_t or std::string).
    template <class K>
    static K keyOf(const Record& r, std::string_view field) {
        return keyOf<K>(r.fields().get(r, field));
    }
    template <class K>
    static K keyOf(const Cell& c) {
        if constexpr (std::is_same_v<K, std::string>)
            return c.toText();
        else
            return static_cast<K>(c.toInt());
    }
    // The entry of the named field; throws engine::Error when the record has none.
    static const FieldTable::Entry& fieldOf(const Record& r, std::string_view field);

    // Copies every scalar field of the source onto the field of the same name of this object; the
    // target must have each of them. A null source copies nothing.
    void copy(const Record* source) {
        if (source) copyFields(*this, *source);
    }
    void copy(const Record& source) { copyFields(*this, source); }
    static void copyFields(Record& target, const Record& source);

    // A new object of this row's class with every scalar field copied.
    std::shared_ptr<Record> cloneRecord() const;
    template <class T>
    std::shared_ptr<T> cloneAs() const {
        auto p = std::dynamic_pointer_cast<T>(cloneRecord());
        if (!p)
            throw engine::Error("clone of " + std::string(fields().className()) +
                                " is not the class asked for");
        return p;
    }

    // Sets each field of the target named like a field of the source, converted to the target's type
    // (Booleans through the integer value). The target must have every such field.
    static void readObject(Record& child, const Record& obj);

    // "name: value " for each field.
    std::string toString() const;
};

}  // namespace com::data
