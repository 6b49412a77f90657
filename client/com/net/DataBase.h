#pragma once
#include <string>
#include <string_view>

#include "client/com/net/FieldVisitor.h"
#include "client/com/net/IData.h"

namespace com::net {

// The base of every message and value object. It also answers the notification operations of the
// hub, so that a received message is delivered as its own notification.
class DataBase : public IData {
public:
    // The notification name; the transport sets it to the command number as decimal text.
    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }
    // The body of a message is the message itself.
    DataBase& getBody() { return *this; }
    const DataBase& getBody() const { return *this; }
    void setType(std::string_view) {}
    std::string getType() const { return {}; }
    std::string toString() const { return {}; }

    int getCmd() const override { return 0; }

    engine::ByteArray serialize() const override;
    // Appends the fields to `out` at its position.
    virtual void serialize(engine::ByteArray& out) const = 0;

    // The class name, for logs and registries.
    virtual std::string_view className() const = 0;
    // Walks the wire fields in order; the visitor may change them.
    virtual void visitFields(FieldVisitor& visitor) = 0;

private:
    std::string _name;
};

}  // namespace com::net
