/*
 * Reads an AMF3 array of objects row by row without building Value trees: a row becomes a list of
 * named cells whose text points into the input bytes, which must stay alive. The constructor
 * consumes the array header and its named entries, and next() decodes one row per call. index()
 * instead walks the rows once and notes where each starts, so that range readers built from it can
 * begin at any row. They borrow its tables; a reader's own counts tell how far into them its place
 * in the stream reaches, so bytes can be read twice without adding entries twice.
 */
#include "engine/codec/Amf3TableReader.h"

#include <algorithm>
#include <bit>

#include "engine/codec/Amf3Marker.h"
#include "engine/codec/Value.h"
#include "engine/core/Error.h"

namespace engine {

namespace {
// Given as the string index of the empty string, which has no table entry; being above every table
// size, it also fails each bounds test.
constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
// Marks a string that has not been used as a member name so far.
constexpr std::uint32_t kNoId = static_cast<std::uint32_t>(-1);
}  // namespace

class Amf3TableReader::Nest {
public:
    explicit Nest(Amf3TableReader& r) : r_(r) {
        if (++r_.depth_ > r_.limits_.maxDepth)
            r_.fail("nesting deeper than " + std::to_string(r_.limits_.maxDepth));
    }
    ~Nest() { --r_.depth_; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;

private:
    Amf3TableReader& r_;
};

Amf3TableReader::Amf3TableReader(std::span<const std::uint8_t> bytes, Amf3Limits limits)
    : Amf3Input(bytes), limits_(limits), ownRefs_(std::make_unique<Refs>()), refs_(ownRefs_.get()) {
    refs_->idOfEmpty = kNoId;
    if (data_.empty() || data_[0] != amf3::Array) {
        // Not an array: the generic reader names what it is (or why it does not decode).
        Value v = Amf3Reader::decode(bytes, nullptr, limits);
        throw Error(std::string("table data is not an array of rows but ") + v.kindName());
    }
    countValue();
    ++pos_;
    const std::size_t header = pos_;
    std::uint32_t h = readU29();
    // No slot has been taken yet, so checkRef() throws for whatever index a reference holds.
    if (!(h & 1)) {
        checkRef(h >> 1);
    }
    std::size_t dense = h >> 1;
    need(dense, "array elements");
    // The table itself is object 0, which the numbers of all later references count on.
    addSlot(amf3::Array, header, 0, 0);
    // Raised without a Nest because the array stays open for the reader's whole life; range
    // readers start at depth 1 for the same reason.
    if (++depth_ > limits_.maxDepth) fail("nesting deeper than " + std::to_string(limits_.maxDepth));
    // Named entries are dropped, but walking them fills the string, traits and slot tables that
    // rows may refer to.
    for (;;) {
        if (readString().empty()) break;
        skipValue();
    }
    need(dense, "array elements");
    rows_ = dense;
    // Every row is an object that takes a reference slot; each takes at least two bytes.
    refs_->slots.reserve(refs_->slots.size() + std::min(rows_, (data_.size() - pos_) / 2));
}

// Covers rows first up to but not including last, clamped to the indexed ones: with 10 rows, 8 and
// 20 give rows 8 and 9, and a first beyond last gives none. The indexed reader owns refs_ and must
// outlive this one. replay_ is on because index() has already charged these rows to the budgets.
Amf3TableReader::Amf3TableReader(const Amf3TableReader& indexed, std::size_t first, std::size_t last)
    : Amf3Input(indexed.data_), limits_(indexed.limits_), depth_(1), replay_(true), refs_(indexed.refs_) {
    last = std::min(last, indexed.indexedRows());
    rows_ = last;
    row_ = std::min(first, last);
    if (row_ < last) {
        // The counts restore what the reference tables held at the start of that row, so an index
        // in the stream means what it meant there.
        const Start& s = indexed.starts_[row_];
        pos_ = s.pos;
        stringCount_ = s.strings;
        traitCount_ = s.traits;
        slotCount_ = s.slots;
    }
    seenInRow_.assign(refs_->names.size(), 0);
    posInRow_.assign(refs_->names.size(), 0);
}

// Call it before any next(): range readers look up starts_ by row number, so entry 0 must be row
// 0. The start is noted before the row is read, as reading moves the position and the counts.
void Amf3TableReader::index() {
    // Each row takes at least two bytes (marker and header), so the claimed count is bounded.
    starts_.reserve(std::min(rows_ - row_, (data_.size() - pos_) / 2));
    while (row_ < rows_) {
        const Start s{pos_, static_cast<std::uint32_t>(stringCount_), static_cast<std::uint32_t>(traitCount_),
                      static_cast<std::uint32_t>(slotCount_)};
        readRow<true>();
        starts_.push_back(s);
    }
}

// Cells are reused from row to row, with memberCount_ as the number in use, so memory is allocated
// only while rows grow wider. A reused cell may hold old fields; its kind tells which one counts.
[[gnu::always_inline]] inline Amf3TableReader::Member& Amf3TableReader::addMember() {
    if (memberCount_ == members_.size()) members_.emplace_back();
    return members_[memberCount_++];
}

// The per-member steps below are inlined into the row loop: calls there cost as much as the work.
[[gnu::always_inline]] inline void Amf3TableReader::charge(std::size_t bytes) {
    if (replay_) return;
    bytes_ += bytes;
    if (bytes_ > limits_.maxBytes)
        fail("more than " + std::to_string(limits_.maxBytes) + " bytes of text and data");
}

[[gnu::always_inline]] inline void Amf3TableReader::countValue() {
    if (replay_) return;
    if (++elements_ > limits_.maxElements)
        fail("more than " + std::to_string(limits_.maxElements) + " values");
}

// Returns a view into the input and, through index, the table position of the text, or kNoIndex
// when it is empty. Callers use that position to find a name's id without hashing the text.
[[gnu::always_inline]] inline std::string_view Amf3TableReader::readString(std::size_t* index) {
    std::uint32_t h = readU29();
    if (!(h & 1)) {
        std::uint32_t i = h >> 1;
        if (i >= stringCount_)
            fail("string reference " + std::to_string(i) + " out of range of " +
                 std::to_string(stringCount_));
        const std::string_view s = refs_->strings[i];
        charge(s.size());
        if (index) *index = i;
        return s;
    }
    std::size_t n = h >> 1;
    if (index) *index = kNoIndex;
    if (n == 0) return {};
    need(n, "string");
    charge(n);
    std::string_view s(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    // On a replay the entry is already in the table and just the count moves on; a first pass has
    // the count at the table's end and appends.
    if (stringCount_ == refs_->strings.size()) refs_->strings.push_back(s);
    if (index) *index = stringCount_;
    ++stringCount_;
    return s;
}

// strings and traits are the counts before the object's header, which a replay has to go back to.
// Other kinds pass 0, as replays start from object slots alone.
[[gnu::always_inline]] inline std::size_t Amf3TableReader::addSlot(std::uint8_t marker, std::size_t pos,
                                                                   std::size_t strings, std::size_t traits) {
    if (slotCount_ == refs_->slots.size()) refs_->slots.push_back(Slot{marker, pos, strings, traits});
    return slotCount_++;
}

// Compared with slotCount_ and not the table's size: in a replay the table already holds later
// slots that this point of the stream must not reach.
void Amf3TableReader::checkRef(std::uint32_t index) const {
    if (index >= slotCount_)
        fail("object reference " + std::to_string(index) + " out of range of " + std::to_string(slotCount_));
}

std::size_t Amf3TableReader::readTraits(std::uint32_t h) {
    if (!(h & 2)) {
        std::uint32_t index = h >> 2;
        if (index >= traitCount_)
            fail("traits reference " + std::to_string(index) + " out of range of " +
                 std::to_string(traitCount_));
        return index;
    }
    Refs& refs = *refs_;
    // Names are read even when the traits are known, because inline names advance the string
    // count; they are just not stored again.
    const bool known = traitCount_ < refs.traits.size();
    // Sealed names of the classes lie end to end in traitNames, and firstName and sealed cut out
    // the range for one class: after classes with 3 and 2 names, the next starts at 5.
    Traits t{refs.traitNames.size(), 0, false, false, {}};
    if (h & 4) {
        t.externalizable = true;
        t.className = readString();
    } else {
        t.dynamic = (h & 8) != 0;
        std::size_t count = h >> 4;
        need(count, "sealed member names");
        t.className = readString();
        t.sealed = count;
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t index = kNoIndex;
            std::string_view name = readString(&index);
            if (!known) {
                refs.traitNames.push_back(name);
                refs.traitNameIds.push_back(index);
            }
        }
    }
    if (!known) refs.traits.push_back(t);
    return traitCount_++;
}

void Amf3TableReader::skipValue() {
    countValue();
    skipBody(readU8());
}

void Amf3TableReader::skipBody(std::uint8_t marker) {
    switch (marker) {
        case amf3::Undefined:
        case amf3::Null:
        case amf3::False:
        case amf3::True:
            return;
        case amf3::Integer:
            readU29();
            return;
        case amf3::Double:
            need(8, "double");
            pos_ += 8;
            return;
        // Not a plain jump: inline text must enter the string table or later references would be
        // off.
        case amf3::String:
            readString();
            return;
        default:
            skipContainer(marker);
    }
}

void Amf3TableReader::skipContainer(std::uint8_t marker) {
    const std::size_t header = pos_;
    switch (marker) {
        case amf3::Array:
            skipArray();
            return;
        case amf3::Object:
            skipObject();
            return;
        case amf3::XmlDoc:
        case amf3::Xml:
        case amf3::ByteArray: {
            std::uint32_t h = readU29();
            if (!(h & 1)) return checkRef(h >> 1);
            std::size_t n = h >> 1;
            const char* what = marker == amf3::ByteArray ? "byte array" : "xml";
            need(n, what);
            charge(n);
            pos_ += n;
            // Leaves take a slot too, though nothing is kept of them, since later object
            // references count them.
            addSlot(marker, header, 0, 0);
            return;
        }
        case amf3::Date: {
            std::uint32_t h = readU29();
            if (!(h & 1)) return checkRef(h >> 1);
            need(8, "double");
            pos_ += 8;
            addSlot(marker, header, 0, 0);
            return;
        }
        case amf3::VectorInt:
        case amf3::VectorUInt:
        case amf3::VectorDouble: {
            std::uint32_t h = readU29();
            if (!(h & 1)) return checkRef(h >> 1);
            std::uint64_t count = h >> 1;
            readU8();
            const std::uint64_t size = count * (marker == amf3::VectorDouble ? 8 : 4);
            need(size, "vector items");
            pos_ += size;
            addSlot(marker, header, 0, 0);
            return;
        }
        case amf3::VectorObject: {
            std::uint32_t h = readU29();
            if (!(h & 1)) return checkRef(h >> 1);
            std::size_t count = h >> 1;
            readU8();
            // The type name is unused but has to pass through the string table.
            readString();
            need(count, "vector items");
            addSlot(marker, header, 0, 0);
            Nest nest(*this);
            for (std::size_t i = 0; i < count; ++i) skipValue();
            return;
        }
        case amf3::Dictionary: {
            std::uint32_t h = readU29();
            if (!(h & 1)) return checkRef(h >> 1);
            std::size_t count = h >> 1;
            readU8();
            need(std::uint64_t{count} * 2, "dictionary entries");
            addSlot(marker, header, 0, 0);
            Nest nest(*this);
            for (std::size_t i = 0; i < count; ++i) {
                skipValue();
                skipValue();
            }
            return;
        }
        default:
            --pos_;
            fail("unknown marker " + std::to_string(marker));
    }
}

void Amf3TableReader::skipArray() {
    const std::size_t header = pos_;
    std::uint32_t h = readU29();
    if (!(h & 1)) return checkRef(h >> 1);
    std::size_t dense = h >> 1;
    need(dense, "array elements");
    addSlot(amf3::Array, header, 0, 0);
    Nest nest(*this);
    for (;;) {
        if (readString().empty()) break;
        skipValue();
    }
    need(dense, "array elements");
    for (std::size_t i = 0; i < dense; ++i) skipValue();
}

void Amf3TableReader::skipObject() {
    const std::size_t header = pos_;
    // Taken before the header is read, since inline traits add to both counts and a replay reads
    // them again.
    const std::size_t strings = stringCount_, traits = traitCount_;
    std::uint32_t h = readU29();
    if (!(h & 1)) return checkRef(h >> 1);
    const Traits& t = refs_->traits[readTraits(h)];
    // Such a body has no length and a layout defined by its class, so there is no way to step over
    // it.
    if (t.externalizable) fail("unknown externalizable class '" + std::string(t.className) + "'");
    addSlot(amf3::Object, header, strings, traits);
    Nest nest(*this);
    // Copied out of t because a nested object may grow the traits table and leave the reference
    // dangling.
    const std::size_t sealed = t.sealed;
    const bool dynamic = t.dynamic;
    for (std::size_t i = 0; i < sealed; ++i) skipValue();
    if (dynamic)
        for (;;) {
            if (readString().empty()) break;
            skipValue();
        }
}

// Fills a cell in place. Undefined and null become one kind, integers and doubles both become
// numbers, and a container is walked for its checks and table entries with just the fact of it
// kept.
[[gnu::always_inline]] inline void Amf3TableReader::readCell(Cell& c) {
    countValue();
    std::uint8_t marker = readU8();
    switch (marker) {
        case amf3::Undefined:
        case amf3::Null:
            c.kind = Cell::Kind::Null;
            return;
        case amf3::False:
        case amf3::True:
            c.kind = Cell::Kind::Bool;
            c.flag = marker == amf3::True;
            return;
        case amf3::Integer: {
            std::uint32_t u = readU29();
            c.kind = Cell::Kind::Number;
            c.number = static_cast<std::int32_t>(u << 3) >> 3;
            return;
        }
        case amf3::Double: {
            need(8, "double");
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) bits = (bits << 8) | data_[pos_ + i];
            pos_ += 8;
            c.kind = Cell::Kind::Number;
            c.number = std::bit_cast<double>(bits);
            return;
        }
        case amf3::String:
            c.kind = Cell::Kind::Text;
            c.text = readString();
            return;
        default:
            skipContainer(marker);
            c.kind = Cell::Kind::Structured;
            return;
    }
}

const char* Amf3TableReader::kindOf(std::uint8_t marker) const {
    using K = Value::Kind;
    switch (marker) {
        case amf3::Undefined:
            return Value::kindName(K::Undefined);
        case amf3::Null:
            return Value::kindName(K::Null);
        case amf3::False:
        case amf3::True:
            return Value::kindName(K::Bool);
        case amf3::Integer:
            return Value::kindName(K::Int);
        case amf3::Double:
            return Value::kindName(K::Double);
        case amf3::String:
            return Value::kindName(K::String);
        case amf3::XmlDoc:
        case amf3::Xml:
            return Value::kindName(K::Xml);
        case amf3::Date:
            return Value::kindName(K::Date);
        case amf3::Array:
            return Value::kindName(K::Array);
        case amf3::ByteArray:
            return Value::kindName(K::Bytes);
        case amf3::VectorInt:
            return Value::kindName(K::VectorInt);
        case amf3::VectorUInt:
            return Value::kindName(K::VectorUInt);
        case amf3::VectorDouble:
            return Value::kindName(K::VectorDouble);
        case amf3::VectorObject:
            return Value::kindName(K::VectorObject);
        case amf3::Dictionary:
            return Value::kindName(K::Dictionary);
        default:
            return Value::kindName(K::Object);
    }
}

bool Amf3TableReader::next() {
    return readRow<false>();
}

// With Lean the row is walked for names, checks and table entries, as index() needs; without it
// the cells are stored too. Returns false past the last row. A row that is not an object throws,
// with the row number counted from 0.
template <bool Lean>
bool Amf3TableReader::readRow() {
    if (row_ >= rows_) return false;
    const std::size_t index = row_++;
    countValue();
    const std::uint8_t marker = readU8();
    if (marker >= amf3::XmlDoc && marker <= amf3::Dictionary) {
        // Every value of these kinds may be a reference, and a reference may name an earlier row.
        const std::size_t header = pos_;
        std::uint32_t h = readU29();
        if (!(h & 1)) {
            checkRef(h >> 1);
            // The slot's marker tells what was referred to: header 0x00 names slot 0, the table
            // itself, and is refused as an array.
            const std::uint8_t kind = refs_->slots[h >> 1].marker;
            if (kind != amf3::Object)
                throw Error("table row " + std::to_string(index) + " is not an object but " + kindOf(kind));
            replayRow<Lean>(h >> 1);
            return true;
        }
        pos_ = header;
        if (marker == amf3::Object) {
            readRowObject<Lean>(header);
            return true;
        }
    }
    // Decode the value first, so that a damaged one fails as such.
    skipBody(marker);
    throw Error("table row " + std::to_string(index) + " is not an object but " + kindOf(marker));
}

// Decodes an earlier object again as the current row by winding the reader back to it. For slot 5
// recorded with 12 strings, the string count goes to 12 and the slot count to 5, so the object
// meets its own number again and its references resolve as they did at first.
template <bool Lean>
void Amf3TableReader::replayRow(std::size_t slot) {
    const Slot s = refs_->slots[slot];
    // A destructor does the undoing so that it also happens on a throw. The old replay_ is kept
    // rather than set to false, since a range reader has it on throughout.
    struct Restore {
        Amf3TableReader& r;
        bool replay;
        std::size_t pos, strings, traits, slots;
        ~Restore() {
            r.replay_ = replay;
            r.pos_ = pos;
            r.stringCount_ = strings;
            r.traitCount_ = traits;
            r.slotCount_ = slots;
        }
    } restore{*this, replay_, pos_, stringCount_, traitCount_, slotCount_};
    replay_ = true;
    stringCount_ = s.strings;
    traitCount_ = s.traits;
    slotCount_ = slot;
    readRowObject<Lean>(s.pos);
}

template <bool Lean>
void Amf3TableReader::readRowObject(std::size_t headerPos) {
    pos_ = headerPos;
    const std::size_t strings = stringCount_, traits = traitCount_;
    std::uint32_t h = readU29();
    // A copy, because cells below may grow the traits table.
    const Traits t = refs_->traits[readTraits(h)];
    if (t.externalizable) fail("unknown externalizable class '" + std::string(t.className) + "'");
    addSlot(amf3::Object, headerPos, strings, traits);
    Nest nest(*this);
    if constexpr (Lean) {
        // Only the names: the values are walked for their checks and references.
        nameSealed(t);
        for (std::size_t i = 0; i < t.sealed; ++i) skipValue();
        if (t.dynamic) readDynamicMembers<true>();
        return;
    }
    memberCount_ = 0;
    // A new stamp makes all entries of seenInRow_ stale at once, with no clearing per row.
    ++stamp_;
    for (std::size_t i = 0; i < t.sealed; ++i) {
        // The cell is read into its place: copying it right after its byte stores would stall. A nested
        // cell may add traits, so the names are looked up after it.
        readCell(addMember().cell);
        placeMember(refs_->traitNames[t.firstName + i], refs_->traitNameIds[t.firstName + i], false);
    }
    if (t.dynamic) readDynamicMembers<false>();
}

namespace {
// A U29 of one or two bytes at `at`, and the bytes it takes; 0 when it is longer or cut short.
[[gnu::always_inline]] inline std::size_t shortU29(const std::uint8_t* data, std::size_t size, std::size_t at,
                                                   std::uint32_t& value) {
    // The caller makes sure that at is inside the data. 0x81 0x00 gives 128 and takes two bytes;
    // on a return of 0 the value is left untouched.
    const std::uint32_t b = data[at];
    if (!(b & 0x80)) {
        value = b;
        return 1;
    }
    if (at + 1 < size && !(data[at + 1] & 0x80)) {
        value = (b & 0x7F) << 7 | data[at + 1];
        return 2;
    }
    return 0;
}
}  // namespace

// Reads name and value pairs up to the empty name. The inner loop handles the common shapes on
// locals; at the first member it cannot take, it stops with that member unread, the general steps
// read just that one, and the inner loop resumes with fresh pointers, as those steps may have
// moved the vectors.
template <bool Lean>
void Amf3TableReader::readDynamicMembers() {
    Refs& refs = *refs_;
    const std::uint8_t* const data = data_.data();
    const std::size_t size = data_.size();
    std::size_t p = pos_;
    for (;;) {
        // The common member, read on locals that the stores into the row cannot alias: a short reference
        // to a named key not yet in the row, and a scalar that takes no checks but the limits. It is
        // taken only where the general steps below would take it the same way; anything else goes to
        // them with nothing changed. The locals go back into the reader before those steps run.
        const std::uint32_t* const idOfString = refs.idOfString.data();
        const std::size_t idCount = refs.idOfString.size();
        const std::string_view* strings = refs.strings.data();
        std::size_t stringCount = stringCount_;
        Member* const rowMembers = members_.data();
        const std::size_t memberRoom = members_.size();
        std::size_t memberCount = memberCount_;
        std::uint32_t* const seenInRow = seenInRow_.data();
        std::uint32_t* const posInRow = posInRow_.data();
        const std::uint32_t stamp = stamp_;
        const bool replay = replay_;
        std::size_t bytes = bytes_, elements = elements_;
        const std::size_t maxBytes = limits_.maxBytes, maxElements = limits_.maxElements;
        bool ended = false;  // by the empty name, as the general steps end the members
        for (;;) {
            // 0x01 is an inline string of length zero.
            if (p < size && data[p] == 0x01) {
                ++p;
                ended = true;
                break;
            }
            std::uint32_t k = 0;
            const std::size_t keyBytes = p + 2 < size ? shortU29(data, size, p, k) : 0;
            const std::size_t ki = k >> 1;
            // An index at or past stringCount is left for readString() to report; in a replay the
            // table itself may be longer than that.
            if (!keyBytes || (k & 1) || ki >= stringCount || ki >= idCount) break;
            const std::uint32_t id = idOfString[ki];
            if (id == kNoId) break;
            // A repeated name needs its first cell replaced, and a full members_ needs to grow;
            // both belong to the general steps. A lean read stores no cells and has neither
            // concern.
            if (!Lean && (seenInRow[id] == stamp || memberCount >= memberRoom)) break;
            // A lean read only walks the values: they go to a cell of its own.
            Cell lean;
            Cell& c = Lean ? lean : rowMembers[memberCount].cell;
            const std::size_t at = p + keyBytes;  // the marker
            std::size_t q = at + 1;
            const std::string_view key = strings[ki];
            std::size_t charged = key.size();
            bool added = false;  // the text is new to the string table
            bool taken = q < size;
            if (taken) switch (data[at]) {
                    case amf3::Undefined:
                    case amf3::Null:
                        c.kind = Cell::Kind::Null;
                        break;
                    case amf3::False:
                    case amf3::True:
                        c.kind = Cell::Kind::Bool;
                        c.flag = data[at] == amf3::True;
                        break;
                    case amf3::Integer: {
                        std::uint32_t u = 0;
                        std::size_t n = shortU29(data, size, q, u);
                        // For example 0x81 0x80 0x00 is 1 << 14, or 16384; four-byte integers fall
                        // through to the general steps.
                        if (!n && q + 2 < size && !(data[q + 2] & 0x80)) {
                            // Three bytes: the first two have their high bits.
                            u = (std::uint32_t{data[q]} & 0x7F) << 14 |
                                (std::uint32_t{data[q + 1]} & 0x7F) << 7 | data[q + 2];
                            n = 3;
                        }
                        taken = n != 0;
                        q += n;
                        c.kind = Cell::Kind::Number;
                        c.number = static_cast<std::int32_t>(u << 3) >> 3;
                        break;
                    }
                    case amf3::Double: {
                        taken = size - q >= 8;
                        if (!taken) break;
                        std::uint64_t bits = 0;
                        for (int i = 0; i < 8; ++i) bits = (bits << 8) | data[q + i];
                        q += 8;
                        c.kind = Cell::Kind::Number;
                        c.number = std::bit_cast<double>(bits);
                        break;
                    }
                    case amf3::String: {
                        std::uint32_t h = 0;
                        const std::size_t hb = shortU29(data, size, q, h);
                        const std::size_t n = h >> 1;
                        q += hb;
                        c.kind = Cell::Kind::Text;
                        if (!hb) {
                            taken = false;
                        } else if (!(h & 1)) {
                            taken = n < stringCount;
                            if (!taken) break;
                            c.text = strings[n];
                            charged += c.text.size();
                        } else if (n == 0) {
                            c.text = {};
                        } else {
                            taken = n <= size - q;
                            if (!taken) break;
                            c.text = std::string_view(reinterpret_cast<const char*>(data + q), n);
                            charged += n;
                            added = true;
                            q += n;
                        }
                        break;
                    }
                    default:
                        taken = false;
                        break;
                }
            // Same limits as charge() and countValue(), tested before anything changes; on excess
            // the general steps meet the limit and throw.
            if (taken && !replay) taken = bytes + charged <= maxBytes && elements < maxElements;
            // Nothing has been committed at this point. The cell may be half written, but it lies
            // past memberCount and gets overwritten.
            if (!taken) break;
            if (!replay) {
                bytes += charged;
                ++elements;
            }
            if (added) {
                if (stringCount == refs.strings.size()) {
                    refs.strings.push_back(c.text);
                    // The append may have moved the table.
                    strings = refs.strings.data();
                }
                ++stringCount;
            }
            // Only now does the cell join the row: the stamp marks its name as seen and posInRow
            // records where, for a later duplicate.
            if constexpr (!Lean) {
                seenInRow[id] = stamp;
                posInRow[id] = static_cast<std::uint32_t>(memberCount);
                Member& m = rowMembers[memberCount++];
                m.name = key;
                m.nameId = id;
            }
            p = q;
        }
        stringCount_ = stringCount;
        memberCount_ = memberCount;
        bytes_ = bytes;
        elements_ = elements;
        pos_ = p;
        if (ended) return;
        std::size_t index = kNoIndex;
        std::string_view key = readString(&index);
        if (key.empty()) break;
        if constexpr (Lean) {
            if (index >= refs.idOfString.size() || refs.idOfString[index] == kNoId) nameIdOf(key, index);
            skipValue();
        } else {
            readCell(addMember().cell);
            placeMember(key, index, true);
        }
        p = pos_;
    }
}

// Gives ids to sealed names in a lean pass, so that range readers find them all; repeated rows of
// a class get by with the lookup.
void Amf3TableReader::nameSealed(const Traits& t) {
    const Refs& refs = *refs_;
    for (std::size_t i = t.firstName; i < t.firstName + t.sealed; ++i) {
        const std::size_t index = refs.traitNameIds[i];
        const bool named = index == kNoIndex
                               ? refs.idOfEmpty != kNoId
                               : index < refs.idOfString.size() && refs.idOfString[index] != kNoId;
        if (!named) nameIdOf(refs.traitNames[i], index);
    }
}

// Ids number the distinct names in order of first use. The same text can sit at several string
// indexes, say 3 and 9 when it was written inline twice; idOfName maps both to one id and
// idOfString remembers it for each.
std::uint32_t Amf3TableReader::nameIdOf(std::string_view name, std::size_t stringIndex) {
    Refs& refs = *refs_;
    if (stringIndex != kNoIndex && stringIndex < refs.idOfString.size() &&
        refs.idOfString[stringIndex] != kNoId)
        return refs.idOfString[stringIndex];
    if (stringIndex == kNoIndex && refs.idOfEmpty != kNoId) return refs.idOfEmpty;
    auto [it, added] = refs.idOfName.emplace(name, static_cast<std::uint32_t>(refs.names.size()));
    if (added) refs.names.push_back(name);
    // A new id must be a valid index into both per-row arrays; 0 marks it as not seen.
    if (refs.names.size() > seenInRow_.size()) {
        seenInRow_.resize(refs.names.size(), 0);
        posInRow_.resize(refs.names.size(), 0);
    }
    if (stringIndex == kNoIndex) {
        refs.idOfEmpty = it->second;
    } else {
        // Strings in the gap may be cell texts and not names, so they start with no id.
        if (stringIndex >= refs.idOfString.size()) refs.idOfString.resize(stringIndex + 1, kNoId);
        refs.idOfString[stringIndex] = it->second;
    }
    return it->second;
}

// Names the cell that addMember() handed out last, at memberCount_ - 1, and settles duplicates.
[[gnu::always_inline]] inline void Amf3TableReader::placeMember(std::string_view name,
                                                                std::size_t stringIndex, bool dynamic) {
    // A name read before by its string table index (no index is above every size); a range of an
    // indexed table finds every name here.
    const Refs& refs = *refs_;
    const std::uint32_t id = stringIndex < refs.idOfString.size() && refs.idOfString[stringIndex] != kNoId
                                 ? refs.idOfString[stringIndex]
                             : stringIndex == kNoIndex && refs.idOfEmpty != kNoId
                                 ? refs.idOfEmpty
                                 : nameIdOf(name, stringIndex);
    const auto last = static_cast<std::uint32_t>(memberCount_ - 1);
    if (seenInRow_[id] == stamp_) [[unlikely]] {
        // A dynamic member replaces the first of its name; a repeated sealed name stays a member.
        if (dynamic) {
            // With members a=1 and b=2, a dynamic a=3 sits at position 2; its cell moves to
            // position 0 and the count drops back to 2, so a keeps its place.
            members_[posInRow_[id]].cell = members_[last].cell;
            --memberCount_;
            return;
        }
    } else {
        seenInRow_[id] = stamp_;
        posInRow_[id] = last;
    }
    members_[last].name = name;
    members_[last].nameId = id;
}

}  // namespace engine
