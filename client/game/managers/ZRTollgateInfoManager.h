#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/game/managers/ZRDataInfoManager.h"

namespace game::net::data::s {
struct SGet_tollgatePrize;
}

namespace game::managers {

// The current tollgate-progress gift and whether it can be claimed; handles the notice (13058) and the
// claim answer (13059).
class ZRTollgateInfoManager : public ZRDataInfoManager {
public:
    ZRTollgateInfoManager();
    ~ZRTollgateInfoManager() override;
    // The holder's manager, else one of its own (a client started without the holder).
    static std::shared_ptr<ZRTollgateInfoManager> instance();
    // Lets the managers of the holder reach the notification hub when nothing else has.
    static void installHub();
    // The holder's factory for this manager (with the hub).
    static void install();

    std::int32_t current_TollgateID() const { return current_; }
    void setCurrent_TollgateID(std::int32_t id);
    bool isGetGift() const { return isGetGift_; }
    void onUpdateTollgateNoticeHanlder();

    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;
    void onPrize(const net::data::s::SGet_tollgatePrize& m);

private:
    void onNoticeCallback(const std::vector<std::any>& args);
    void onUpdateCallback(const std::vector<std::any>& args);

    std::int32_t current_ = 1;
    bool isGetGift_ = false;
};

}  // namespace game::managers
