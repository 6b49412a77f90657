#pragma once
#include <cstddef>
#include <string_view>

namespace com::net {

class DataBase;

// A list of value objects of a message, seen without its element class.
class ObjectList {
public:
    virtual ~ObjectList() = default;
    virtual std::size_t size() const = 0;
    // The element, or nullptr for an empty slot.
    virtual DataBase* at(std::size_t i) const = 0;
    // New elements are fresh instances of the element class.
    virtual void resize(std::size_t n) = 0;
    virtual std::string_view elementName() const = 0;
};

}  // namespace com::net
