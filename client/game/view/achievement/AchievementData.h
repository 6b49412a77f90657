#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/com/components/ChainData.h"
#include "client/com/mvc/IObserver.h"
#include "client/com/singleton/AccountState.h"
#include "client/com/singleton/HashMap.h"
#include "client/game/data/IconData.h"
#include "client/game/net/data/vo/AttainInfo.h"
#include "engine/display/EventDispatcher.h"
#include "engine/signal/Signal.h"

namespace com::net {
class DataBase;
}

namespace game::view::achievement {

// The player's current achievements as the server reports them, their chains, the town's badge,
// the popup of a reached achievement and the reveal of a claimed reward.
class AchievementData : public com::mvc::IObserver {
public:
    using Entry = std::shared_ptr<game::net::data::vo::AttainInfo>;

    static std::shared_ptr<AchievementData> instance();
    // Forgets the store (login, logout); the next use builds a new one.
    static void drop();
    inline static bool isFirstGuide = false;
    inline static const com::singleton::AccountState isFirstGuide_account{"AchievementData.isFirstGuide",
                                                                          isFirstGuide};

    AchievementData();
    ~AchievementData();

    bool hasList = false;
    std::vector<Entry> attainInfo;
    std::int32_t getId = 0;
    bool isSend = false;
    bool isReceive = false;
    engine::Signal<> onUpate;
    com::singleton::HashMap<std::int32_t, std::shared_ptr<com::components::ChainData>> hash;
    std::vector<game::data::IconData> rewards;

    Entry getAttainInfoById(std::int32_t id) const;
    std::vector<Entry> SectionList(std::int32_t section) const;
    static std::int32_t getSectionTotals(std::int32_t type);
    std::int32_t getSectionCompletes(const std::vector<Entry>& entries) const;
    std::int32_t remain(std::int32_t id) const;
    void receive();

    // An observer of the notification hub under the five commands of the store.
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& notification) override;
    void removeObserver() override;
    std::string getName() const { return "game::view::achievement::AchievementData"; }
    // The five messages of the store, by command.
    void handle(int command, const std::shared_ptr<com::net::DataBase>& message);

private:
    void buildChains();
    void setBadge(bool on);
    void reached(const Entry& entry);
    void claimed(int code, std::int32_t id, int type);

    std::vector<std::shared_ptr<com::components::ChainData>> nodes_;
    bool observing_ = false;
};

}  // namespace game::view::achievement
