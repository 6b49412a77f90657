#pragma once
#include <any>
#include <map>
#include <string>
#include <vector>

#include "client/com/singleton/AccountState.h"
#include "client/game/view/viewBase/CityIconBase.h"
#include "engine/display/Sprite.h"

namespace game::view::city {

// The town HUD: portrait and VIP badge, task button, activity bar, the fold-out menu bar, the money bar
// on the global layer and the red badges; its buttons open their screens.
class CityIcon : public viewBase::CityIconBase {
public:
    // True while the menu bar is folded away above the screen; outlives the HUD.
    inline static bool isInside = true;
    inline static const com::singleton::AccountState isInside_account{"CityIcon.isInside", isInside};
    static constexpr const char* MONEY_BAR = "moneyBar";

    static void createAction(const engine::Ptr<engine::DisplayObjectContainer>& child,
                             const std::string& name,
                             std::map<std::string, engine::Ptr<engine::DisplayObject>>& dic, float x = -1,
                             float y = -1);
    static void removeAction(const std::string& name,
                             std::map<std::string, engine::Ptr<engine::DisplayObject>>& dic);
    static int seatVipId(int vipLv);
    // Whether today's VIP gift waits for the player.
    static bool vipGiftWaiting();
    // An unfinished daily achievement (type 9) offered at the player's progress.
    static bool dailyWaiting();

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;
    void visibleElements(bool visible);
    // Places the activity bar, centred or shifted for a hidden first-recharge button.
    void placeActiveBar(bool shifted);
    void updateBadges();
    bool hasBadge(const std::string& key) const { return badges_.count(key) > 0; }
    const engine::Ptr<engine::Sprite>& moneyBar() const { return moneyBar_; }

private:
    void onButton(engine::Event& event);
    void onFold();
    void onBusFlag(engine::Event& event);
    void onGiftAnswer(const std::vector<std::any>& args);
    void setBadge(const std::string& key, const engine::Ptr<engine::Button>& on, bool shown, float x = 55);

    engine::Ptr<engine::Sprite> moneyBar_;
    std::map<std::string, engine::Ptr<engine::DisplayObject>> badges_;
};

}  // namespace game::view::city
