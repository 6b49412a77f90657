#pragma once
#include "client/com/net/IData.h"

namespace game::net::message {

// The base of the controllers: sends through the game connection without busy indicator.
class Notify {
public:
    virtual ~Notify() = default;
    void sendMessage(const com::net::IData& data);
};

}  // namespace game::net::message
