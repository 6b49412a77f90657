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
// hub, so that a received message is delivered as its own notification.
class DataBase : public IData {
public:
    // The notification name; the transport sets it to the command number as decimal text.
    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }
    // The body of a message is the message itself; setting one has no effect.
    void setBody(const std::any&) {}
    DataBase& getBody() { return *this; }
    const DataBase& getBody() const { return *this; }
    void setType(std::string_view) {}
    std::string getType() const { return {}; }
    std::string toString() const { return {}; }

    int getCmd() const override { return 0; }

    // Keeps the stream as `data`, so that an override's list helpers read on from it; every override
    // calls it first.
    void deSerialize(engine::ByteArray& bytes) override { data = &bytes; }
    // The stream last read (the caller's, not owned); none before a deSerialize.
    engine::ByteArray* data = nullptr;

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

    // Read on from `data`; throw engine::Error before any deSerialize or on a short stream.
    template <class T>
    std::shared_ptr<T> readObject() {
        auto e = std::make_shared<T>();
        e->deSerialize(stream());
        return e;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> readObjectArray() {
        std::vector<std::shared_ptr<T>> out(readCount());
        for (auto& e : out) e = readObject<T>();
        return out;
    }
    std::vector<std::int32_t> readArrayInt();
    std::vector<std::string> readArrayString();
    std::vector<std::uint8_t> readByteArray();
    std::vector<std::uint16_t> readShortArray();

    engine::ByteArray serialize() const override;
    // Appends the fields to `out` at its position.
    virtual void serialize(engine::ByteArray& out) const = 0;

    // The class name, for logs and registries.
    virtual std::string_view className() const = 0;
    // Walks the wire fields in order; the visitor may change them.
    virtual void visitFields(FieldVisitor& visitor) = 0;

private:
    static void writeCount(std::size_t n, engine::ByteArray& bytes);
    std::size_t readCount();
    engine::ByteArray& stream();

    std::string _name;
};

}  // namespace com::net
