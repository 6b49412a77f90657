#pragma once
#include "client/com/net/DataBase.h"
#include "client/com/net/TypeName.h"
#include "client/com/net/wire/Codec.h"

namespace com::net {

// wire::destroysNothing counts on it.
static_assert(sizeof(DataBase) == sizeof(void*), "DataBase holds only its vtable");

// The generic base of a class whose wire fields are listed in `T::fields`: writing, reading and
// visiting all walk that one list. A value object derives from it directly (command 0).
template <class T>
class ValueObject : public DataBase {
public:
    using DataBase::serialize;
    void serialize(engine::ByteArray& out) const override { wire::writeFields(out, self()); }
    void deSerialize(engine::ByteArray& bytes) override { wire::readFields(bytes, self()); }
    std::string_view className() const override { return typeName<T>(); }
    void visitFields(FieldVisitor& visitor) override { wire::visitFields(visitor, self()); }

private:
    const T& self() const { return static_cast<const T&>(*this); }
    T& self() { return static_cast<T&>(*this); }
};

}  // namespace com::net
