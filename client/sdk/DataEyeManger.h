#pragma once
#include <memory>
#include <string>

namespace sdk {

// Analytics hooks; this edition reports nothing.
class DataEyeManger {
public:
    // Category labels of the reports.
    static constexpr const char* BUY_FB = "购买副本次数";
    static constexpr const char* FLUSH_HERO = "刷新酒馆英雄";
    static constexpr const char* BUY_HERO = "英雄";
    static constexpr const char* BUY_TIRED = "体力";
    static constexpr const char* STRENGTHEN = "强化";
    // Default labels of buyItem and useItem.
    static constexpr const char* ITEM = "道具";
    static constexpr const char* DIAMOND = "钻石";
    static constexpr const char* USE = "使用";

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
    void buyItem(const std::string& /*id*/, int /*cost*/, int /*count*/ = 1,
                 const std::string& /*type*/ = ITEM, const std::string& /*currencyType*/ = DIAMOND) {}
    void useItem(const std::string& /*id*/, int /*count*/ = 1, const std::string& /*reason*/ = USE,
                 const std::string& /*type*/ = ITEM) {}
    void beginTollgate(const std::string&) {}
    void completeTollgate(const std::string&) {}
    void failTollgate(const std::string&, const std::string&) {}

    bool isStart = false;
    std::string chargeId;
};

}  // namespace sdk
