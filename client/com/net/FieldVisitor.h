#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "client/com/net/NumberList.h"
#include "client/com/net/NumberWidth.h"
#include "client/com/net/ObjectList.h"

namespace com::net {

// Receives the fields of a message in wire order, by kind; see DataBase::visitFields.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void number(std::string_view name, NumberWidth width, std::int32_t& value) = 0;
    virtual void text(std::string_view name, std::string& value) = 0;
    virtual void numbers(std::string_view name, NumberWidth width, NumberList& list) = 0;
    virtual void objects(std::string_view name, ObjectList& list) = 0;
};

}  // namespace com::net
