#pragma once
#include <string>

namespace sdk {

// The endpoint of the push-registration service; the entry class sets it.
class PushNotifications {
public:
    inline static std::string PushAddress;
};

}  // namespace sdk
