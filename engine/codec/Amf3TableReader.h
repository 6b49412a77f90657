#pragma once
#include <cstddef>
#include <cstdint>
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

    std::size_t rowCount() const { return rows_; }
    // Reads the next row; false after the last. A row that is not an object throws engine::Error.
    bool next();
    std::span<const Member> members() const { return {members_.data(), memberCount_}; }
    std::size_t nameCount() const { return names_.size(); }

private:
    struct Slot {
        std::uint8_t marker;
        std::size_t pos;  // of the value's header, after the marker
        std::size_t strings, traits;
    };
    struct Traits {
        std::size_t firstName;  // into traitNames_
        std::size_t sealed;
        bool dynamic;
        bool externalizable;
        std::string_view className;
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
    void readRowObject(std::size_t headerPos);
    void replayRow(std::size_t slot);
    // Names the member just read (the last one), or merges it into an earlier one of its name.
    void placeMember(std::string_view name, std::size_t stringIndex, bool dynamic);
    std::uint32_t nameIdOf(std::string_view name, std::size_t stringIndex);
    const char* kindOf(std::uint8_t marker) const;

    Amf3Limits limits_;
    std::size_t depth_ = 0;
    std::size_t elements_ = 0;
    std::size_t bytes_ = 0;
    bool replay_ = false;

    // Reference tables; while a referenced row is read again, the counts run behind the sizes.
    std::vector<std::string_view> strings_;
    std::size_t stringCount_ = 0;
    std::vector<Traits> traits_;
    std::vector<std::string_view> traitNames_;
    std::vector<std::size_t> traitNameIds_;  // string table index of each sealed name
    std::size_t traitCount_ = 0;
    std::vector<Slot> slots_;
    std::size_t slotCount_ = 0;

    std::size_t rows_ = 0;
    std::size_t row_ = 0;
    // The row's members are the first memberCount_; the places after them are kept for the next row.
    std::vector<Member> members_;
    std::size_t memberCount_ = 0;
    // Member names: id by string table index, and the first id of each text.
    std::vector<std::uint32_t> idOfString_;
    std::vector<std::string_view> names_;
    std::unordered_map<std::string_view, std::uint32_t> idOfName_;
    std::vector<std::uint32_t> seenInRow_;  // by name id: row stamp
    std::vector<std::uint32_t> posInRow_;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
