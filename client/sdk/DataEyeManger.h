#pragma once
#include <memory>
#include <string>

namespace sdk {

// Analytics hooks; this edition reports nothing.
class DataEyeManger {
public:
    static std::shared_ptr<DataEyeManger> instance();
    // Off Windows: marks the hooks started and reports the activation.
    void start();
    void onActive() {}
    void deActive() {}
    void loginOut() { deActive(); }
    void login() {}
    void onCharge(const std::string& id, double) {
        if (isStart) chargeId = id;
    }
    void onChargeSuccess(const std::string&) {}
    void buyItem(const std::string&, int, int = 1, const std::string& = {}, const std::string& = {}) {}
    void useItem(const std::string&, int = 1, const std::string& = {}, const std::string& = {}) {}
    void beginTollgate(const std::string&) {}
    void completeTollgate(const std::string&) {}
    void failTollgate(const std::string&, const std::string&) {}

    bool isStart = false;
    std::string chargeId;
};

}  // namespace sdk
