#pragma once
#include <memory>
#include <string>

namespace game::dialog {

// Server notice codes as floating tips.
class MsgTips {
public:
    static std::shared_ptr<MsgTips> instance();
    // The language key of a code shown as a tip; "" for the others.
    static std::string keyOf(int code);
    void tips(int code) const;
};

}  // namespace game::dialog
