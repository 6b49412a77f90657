#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game::view::email {
class EmailRenderItem;
}

namespace game::net::message {

// One mail of the list: the server's fields, when it arrived and whether the player opened it.
struct MailData {
    struct Item {
        std::int32_t type = 0;
        std::int32_t num = 0;
        std::int32_t custom = 0;
    };
    std::weak_ptr<view::email::EmailRenderItem> parent;  // the row last bound to it; nothing reads it
    std::int32_t id = 0;
    std::string from;
    std::string content;
    std::int32_t time = 0;     // seconds of life left at arrival
    std::int64_t getTime = 0;  // the app's millisecond clock at arrival
    bool isRead = false;
    bool isGet = false;  // never set or read
    std::vector<Item> items;

    // Seconds of life left at `nowMillis`.
    double lastTime(std::int64_t nowMillis) const {
        return time - static_cast<double>(nowMillis - getTime) / 1000.0;
    }
};

}  // namespace game::net::message
