#pragma once
#include <array>
#include <map>
#include <string>

#include "client/game/net/data/s/SBuyhero.h"
#include "client/game/net/data/s/SSearchhero.h"
#include "client/game/view/heroHall/render/HeroCardShow.h"
#include "client/game/view/tavern/TavernData.h"
#include "client/game/view/viewBase/ExtractViewBase.h"
#include "client/spriter/SpriterClip.h"

namespace game::view::tavern {

// The tavern's hero offers: three cards with their prices, buying one, and the refresh that is free once
// the cool-down has run out and costs diamonds before.
class ExtractView : public viewBase::ExtractViewBase {
public:
    struct Price {
        int value = 0;
        bool diamonds = false;
        std::string missing;  // the table row that was not found, empty when the price is known
    };

    // Diamonds for a refresh with that many whole seconds of cool-down left (0 when it is free).
    static std::int32_t refreshPrice(int secondsLeft, double diamondPerMin);
    // The star price plus the base price of an offer.
    static Price priceOf(const net::data::vo::TavernHeroVo& offer);
    // The tip that refuses a purchase, empty when it may be sent.
    static std::string buyRefusal(const TavernData::Offer& offer, int owned, int slots, const Price& price,
                                  int coin, int diamond);
    static TavernData::Offer getTavneInfoByIndex(const std::vector<TavernData::Offer>& list, int slotId);

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;
    void updata();

    engine::Ptr<heroHall::render::HeroCardShow> card(int i) const {
        return cards_[static_cast<std::size_t>(i)];
    }
    static constexpr const char* SPARKLE = "effect_017";
    // The slot's sparkle clip, null before its first offer.
    engine::Ptr<spriter::SpriterClip> sparkle(int i) const;

private:
    void onSearch(engine::Event& event);
    void onBought(engine::Event& event);
    void onRefresh(engine::Event& event);
    void onBuy(engine::Event& event);
    void onCardTouch(engine::TouchEvent& event);
    void showCountdown();
    void fillSlot(int i, const TavernData::Offer& offer);
    void sendRefresh();
    void playSparkle(int i);

    std::array<engine::Ptr<heroHall::render::HeroCardShow>, 3> cards_;
    std::int32_t lastPrice_ = 0;
    TavernData::Offer lastBuy_;
    std::int32_t lastBuySouls_ = -1;
    engine::Connection timeEnd_;
    std::map<std::string, engine::Ptr<spriter::SpriterClip>> sparkles_;
};

}  // namespace game::view::tavern
