/*
 * Reads and writes lists on a byte stream as a 16-bit count followed by the elements, and supplies
 * the naming defaults for value objects. The list writers go through writeCount and the readers
 * through readCount, so both sides keep to one count format.
 */
#include "client/com/net/DataBase.h"

namespace com::net {

void DataBase::writeCount(std::size_t n, engine::ByteArray& bytes) {
    // Up to 32767 a count has the same bits as u16 and as i16, so readCount gets back what was
    // written; 32768 would come back as -32768 and be taken for an empty list.
    if (n > 32767) throw engine::Error("list of " + std::to_string(n) + " elements exceeds 32767");
    bytes.writeU16(static_cast<std::uint16_t>(n));
}

std::size_t DataBase::readCount(engine::ByteArray& bytes) {
    const std::int16_t n = bytes.readI16();
    return n < 0 ? 0 : static_cast<std::size_t>(n);
}

void DataBase::setName(std::string) {
    throw engine::Error(std::string(className()) + ": a value object has no notification name");
}

const std::string& DataBase::getName() const {
    // Static because the method returns a reference, which has to outlive the call.
    static const std::string none;
    return none;
}

void DataBase::writeInts(const std::vector<std::int32_t>& list, engine::ByteArray& bytes) {
    // An oversized list throws here, before anything of it is written.
    writeCount(list.size(), bytes);
    for (auto v : list) bytes.writeI32(v);
}

void DataBase::writeStrings(const std::vector<std::string>& list, engine::ByteArray& bytes) {
    writeCount(list.size(), bytes);
    for (const auto& v : list) {
        // The limit is in bytes, not characters. When a later text fails, the count and the
        // earlier texts are already in the stream.
        if (v.size() > 65535)
            throw engine::Error("text of " + std::to_string(v.size()) + " bytes exceeds 65535");
        bytes.writeUTF(v);
    }
}

void DataBase::writeBytes(const std::vector<std::uint8_t>& list, engine::ByteArray& bytes) {
    writeCount(list.size(), bytes);
    for (auto v : list) bytes.writeU8(v);
}

void DataBase::writeShorts(const std::vector<std::uint16_t>& list, engine::ByteArray& bytes) {
    writeCount(list.size(), bytes);
    for (auto v : list) bytes.writeU16(v);
}

std::vector<std::int32_t> DataBase::readArrayInt(engine::ByteArray& bytes) {
    // Sized before any element is read, which the count limits to 32767 slots.
    std::vector<std::int32_t> out(readCount(bytes));
    for (auto& v : out) v = bytes.readI32();
    return out;
}

std::vector<std::string> DataBase::readArrayString(engine::ByteArray& bytes) {
    std::vector<std::string> out(readCount(bytes));
    for (auto& v : out) v = bytes.readUTF();
    return out;
}

std::vector<std::uint8_t> DataBase::readByteArray(engine::ByteArray& bytes) {
    std::vector<std::uint8_t> out(readCount(bytes));
    for (auto& v : out) v = bytes.readU8();
    return out;
}

std::vector<std::uint16_t> DataBase::readShortArray(engine::ByteArray& bytes) {
    std::vector<std::uint16_t> out(readCount(bytes));
    for (auto& v : out) v = bytes.readU16();
    return out;
}

engine::ByteArray DataBase::serialize() const {
    engine::ByteArray out;
    serialize(out);
    // Rewinds after writing, so that the caller reads from the first byte.
    out.setPosition(0);
    return out;
}

}  // namespace com::net
