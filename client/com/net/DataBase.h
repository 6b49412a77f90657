#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/net/FieldVisitor.h"
#include "client/com/net/IData.h"
#include "engine/core/Error.h"

namespace com::net {

// The base of every message and value object. It also answers the notification operations of the
// hub, so that a received message is delivered as its own notification. It holds no state: a message
// may carry thousands of value objects.
class DataBase : public IData {
public:
    // The notification name; the transport sets it to the command number as decimal text. Only a
    // message has one (see Message); a value object's is empty and cannot be set.
    virtual void setName(std::string name);
    virtual const std::string& getName() const;
    // The body of a message is the message itself; setting one has no effect.
    void setBody(const std::any&) {}
    DataBase& getBody() { return *this; }
    const DataBase& getBody() const { return *this; }
    void setType(std::string_view) {}
    std::string getType() const { return {}; }
    std::string toString() const { return {}; }

    int getCmd() const override { return 0; }

    // Lists outside the fields' own forms: an i16 count, then the elements. A count read as negative
    // gives an empty list and reads nothing more; writing more than 32767 elements throws engine::Error.
    template <class T>
    static void writeObjects(const std::vector<std::shared_ptr<T>>& list, engine::ByteArray& bytes) {
        writeCount(list.size(), bytes);
        for (const auto& e : list) {
            if (!e) throw engine::Error("empty element");
            e->serialize(bytes);
        }
    }
    static void writeInts(const std::vector<std::int32_t>& list, engine::ByteArray& bytes);
    static void writeStrings(const std::vector<std::string>& list, engine::ByteArray& bytes);
    static void writeBytes(const std::vector<std::uint8_t>& list, engine::ByteArray& bytes);
    static void writeShorts(const std::vector<std::uint16_t>& list, engine::ByteArray& bytes);

    // Read on from `bytes`; throw engine::Error on a short stream.
    template <class T>
    static std::shared_ptr<T> readObject(engine::ByteArray& bytes) {
        auto e = std::make_shared<T>();
        e->deSerialize(bytes);
        return e;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> readObjectArray(engine::ByteArray& bytes) {
        std::vector<std::shared_ptr<T>> out(readCount(bytes));
        for (auto& e : out) e = readObject<T>(bytes);
        return out;
    }
    static std::vector<std::int32_t> readArrayInt(engine::ByteArray& bytes);
    static std::vector<std::string> readArrayString(engine::ByteArray& bytes);
    static std::vector<std::uint8_t> readByteArray(engine::ByteArray& bytes);
    static std::vector<std::uint16_t> readShortArray(engine::ByteArray& bytes);

    engine::ByteArray serialize() const override;
    // Appends the fields to `out` at its position.
    virtual void serialize(engine::ByteArray& out) const = 0;

    // The class name, for logs and registries.
    virtual std::string_view className() const = 0;
    // Walks the wire fields in order; the visitor may change them.
    virtual void visitFields(FieldVisitor& visitor) = 0;

private:
    static void writeCount(std::size_t n, engine::ByteArray& bytes);
    static std::size_t readCount(engine::ByteArray& bytes);
};

}  // namespace com::net
