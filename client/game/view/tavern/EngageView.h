#pragma once
#include <string>

#include "client/game/data/IconData.h"
#include "client/game/data/MercenaryData.h"
#include "client/game/view/heroHall/render/HeroCardShow.h"
#include "client/game/view/tavern/MercenaryListRender.h"
#include "client/game/view/viewBase/EngageViewBase.h"

namespace game::view::tavern {

// The tavern's mercenaries: the list with each one's state, the selected one on the card with its
// description, traits and skills, and the hire for coins or diamonds.
class EngageView : public viewBase::EngageViewBase {
public:
    // The tip that refuses a hire before sending, empty when it may go.
    static std::string hireRefusal(const game::data::MercenaryData& row, int coin, int diamond);
    // The tip of a refused hire reply (state other than 0), with the key's text for an unknown state.
    static std::string hireReplyTip(int state);

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;

    const engine::Ptr<heroHall::render::HeroCardShow>& card() const { return card_; }
    const engine::Ptr<MercenaryListRender>& list() const { return list_; }

private:
    void onList(engine::Event& event);
    void onHire(engine::Event& event);
    void onSelect(engine::Event& event);
    void onBuy(engine::Event& event);
    void onSkillTouch(engine::TouchEvent& event);
    void showMercenary();

    engine::Ptr<heroHall::render::HeroCardShow> card_;
    engine::Ptr<MercenaryListRender> list_;
    TavernData::Mercenary selected_;
    std::shared_ptr<game::data::MercenaryData> row_;
    std::shared_ptr<game::data::HeroData> hero_;
    std::shared_ptr<game::data::IconData> icon_;
    std::int32_t hireSouls_ = -1;
    std::string lastVoice_;
};

}  // namespace game::view::tavern
