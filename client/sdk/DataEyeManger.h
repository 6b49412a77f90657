#pragma once
#include <memory>

namespace sdk {

// Analytics hooks; this edition reports nothing.
class DataEyeManger {
public:
    static std::shared_ptr<DataEyeManger> instance();
    void onActive() {}
    void deActive() {}
    void loginOut() { deActive(); }
    void login() {}
};

}  // namespace sdk
