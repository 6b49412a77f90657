#pragma once
#include <cstddef>
#include <cstdint>

namespace com::net {

// A list of numbers of a message, seen without its element type.
class NumberList {
public:
    virtual ~NumberList() = default;
    virtual std::size_t size() const = 0;
    virtual std::int32_t get(std::size_t i) const = 0;
    virtual void set(std::size_t i, std::int32_t v) = 0;
    virtual void resize(std::size_t n) = 0;
};

}  // namespace com::net
