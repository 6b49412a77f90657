#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/codec/Amf3Reader.h"

namespace engine {

// Reads one AMF3 array of anonymous objects (a table) row by row, without building values: each row's
// members come as scalar cells whose texts are views into the input bytes. Nested values are walked
// (so that the reference tables stay right) and reported as structured cells. The checks and limits
// are those of Amf3Reader, and a row holds the members that Amf3Reader would give the object: sealed
// members in order, a dynamic member replacing an earlier one of the same name.
class Amf3TableReader : private Amf3Input {
public:
    struct Cell {
        enum class Kind : std::uint8_t { Null, Bool, Number, Text, Structured };
        Kind kind = Kind::Null;
        bool flag = false;
        double number = 0;
        std::string_view text;
    };
    struct Member {
        std::string_view name;
        // The same for every member of this name in the table: a dense index below nameCount().
        std::uint32_t nameId = 0;
        Cell cell;
    };

    // Reads the array header. A value that is not an array throws engine::Error.
    explicit Amf3TableReader(std::span<const std::uint8_t> bytes, Amf3Limits limits = {});

    // Split reads. index() walks every row once, as next() would with every check and limit, without
    // giving members: it builds the reference tables and the member names, and notes where each row
    // starts. It throws as next() would on the first bad row; indexedRows() then counts the rows before
    // it. A reader of rows [first, last) of an indexed table shares its tables read-only (several may
    // read at once while the indexed reader lives and is left alone) and gives exactly the members that
    // next() gives for those rows.
    void index();
    std::size_t indexedRows() const { return starts_.size(); }
    Amf3TableReader(const Amf3TableReader& indexed, std::size_t first, std::size_t last);

    std::size_t rowCount() const { return rows_; }
    // Reads the next row; false after the last. A row that is not an object throws engine::Error.
    bool next();
    std::span<const Member> members() const { return {members_.data(), memberCount_}; }
    std::size_t nameCount() const { return refs_->names.size(); }
    // The byte position of a row's start, for rows below indexedRows().
    std::size_t rowPosition(std::size_t row) const { return starts_[row].pos; }

private:
    struct Slot {
        std::uint8_t marker;
        std::size_t pos;  // of the value's header, after the marker
        std::size_t strings, traits;
    };
    struct Traits {
        std::size_t firstName;  // into traitNames
        std::size_t sealed;
        bool dynamic;
        bool externalizable;
        std::string_view className;
    };
    // Where a row starts and the reference table counts there.
    struct Start {
        std::size_t pos;
        std::uint32_t strings, traits, slots;
    };
    // The tables that grow as the rows are read, shared by the readers of a split read.
    struct Refs {
        std::vector<std::string_view> strings;
        std::vector<Traits> traits;
        std::vector<std::string_view> traitNames;
        std::vector<std::size_t> traitNameIds;  // string table index of each sealed name
        std::vector<Slot> slots;
        // Member names: id by string table index, the id of the empty name, and the first id of each text.
        std::vector<std::uint32_t> idOfString;
        std::uint32_t idOfEmpty;
        std::vector<std::string_view> names;
        std::unordered_map<std::string_view, std::uint32_t> idOfName;
    };
    class Nest;

    void charge(std::size_t bytes);
    void countValue();
    // Returns the text and its string table index (npos for the empty string).
    std::string_view readString(std::size_t* index = nullptr);
    std::size_t addSlot(std::uint8_t marker, std::size_t pos, std::size_t strings, std::size_t traits);
    void checkRef(std::uint32_t index) const;
    std::size_t readTraits(std::uint32_t header);
    void skipValue();
    void skipBody(std::uint8_t marker);
    void skipArray();
    void skipObject();
    void skipContainer(std::uint8_t marker);
    void readCell(Cell& c);
    Member& addMember();
    template <bool Lean>
    void readRowObject(std::size_t headerPos);
    // The dynamic members of a row object, after its sealed ones.
    template <bool Lean>
    void readDynamicMembers();
    template <bool Lean>
    bool readRow();
    template <bool Lean>
    void replayRow(std::size_t slot);
    void nameSealed(const Traits& t);
    // Names the member just read (the last one), or merges it into an earlier one of its name.
    void placeMember(std::string_view name, std::size_t stringIndex, bool dynamic);
    std::uint32_t nameIdOf(std::string_view name, std::size_t stringIndex);
    const char* kindOf(std::uint8_t marker) const;

    Amf3Limits limits_;
    std::size_t depth_ = 0;
    std::size_t elements_ = 0;
    std::size_t bytes_ = 0;
    // Set while values are read that were charged before: a referenced row read again, or a range of
    // an indexed table.
    bool replay_ = false;

    // Reference tables; while a row is read again, the counts run behind the sizes.
    std::unique_ptr<Refs> ownRefs_;
    Refs* refs_;
    std::size_t stringCount_ = 0;
    std::size_t traitCount_ = 0;
    std::size_t slotCount_ = 0;
    std::vector<Start> starts_;

    std::size_t rows_ = 0;
    std::size_t row_ = 0;
    // The row's members are the first memberCount_; the places after them are kept for the next row.
    std::vector<Member> members_;
    std::size_t memberCount_ = 0;
    std::vector<std::uint32_t> seenInRow_;  // by name id: row stamp
    std::vector<std::uint32_t> posInRow_;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
