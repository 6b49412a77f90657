#pragma once
#include <memory>
#include <vector>

#include "client/game/net/message/Message.h"

namespace engine {
class IoLoop;
class RealTimerSource;
}  // namespace engine

namespace game::net::message {

// Creates the seven controllers once, in the order in which their handlers hear every event:
// Mail, Connect, RoleInfomation, Equip, Goods, Game, Task.
class GlobalMessage {
public:
    static GlobalMessage& getInstance();
    // Connects the connection to the app's loop and timers and lets the display root create the
    // controllers at its start.
    static void install(engine::IoLoop* loop, engine::RealTimerSource* timers);

    void clear();
    const std::vector<std::unique_ptr<Message>>& list() const { return list_; }
    template <class T>
    T* get() const {
        for (const auto& c : list_)
            if (auto p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }

private:
    GlobalMessage();
    template <class T>
    void registered() {
        list_.push_back(std::make_unique<T>());
        list_.back()->start();
    }
    std::vector<std::unique_ptr<Message>> list_;
};

}  // namespace game::net::message
