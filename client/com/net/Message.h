#pragma once
#include <string>

#include "client/com/net/ValueObject.h"

namespace com::net {

// A request, reply or push: a value object with its command number (module * 1000 + n).
template <class T, int Cmd>
class Message : public ValueObject<T> {
    static_assert(Cmd > 0 && Cmd <= 65535, "a command number travels as an unsigned 16-bit number");

public:
    static constexpr int CMD = Cmd;
    int getCmd() const override { return CMD; }
    void setName(std::string name) override { name_ = std::move(name); }
    const std::string& getName() const override { return name_; }

private:
    std::string name_;
};

}  // namespace com::net
