#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/com/singleton/AccountState.h"
#include "client/game/view/viewBase/NewEmBattleDlgBase.h"

namespace engine {
class Quad;
}
namespace game::data {
class HeroData;
class TollgateData;
}  // namespace game::data
namespace game::view::heroHall {
class NewHeroList;
}
namespace game::view::component {
class CommGoodsView;
}

namespace game::view::embattle {

class EmBattleIndexView;

// The line-up before a fight: the nine cells over the field, the hero list or the bottom panel below,
// the automatic formation, and the confirm that sends the line-up (14001) and, once the server accepts
// it, hands over to the battle scene. Opened by the battle scene with the stage (none in the arena).
class EmBattleDlg : public viewBase::NewEmBattleDlgBase {
public:
    using Hero = std::shared_ptr<::game::data::HeroData>;
    // The templates of the automatic formation over the cell indices 0..8.
    static constexpr std::array<std::array<int, 9>, 4> EMBATTLE = {{{0, 1, 0, 1, 1, 1, 0, 1, 0},
                                                                    {1, 0, 1, 1, 1, 1, 0, 0, 0},
                                                                    {1, 1, 0, 1, 1, 0, 0, 1, 0},
                                                                    {0, 0, 0, 1, 1, 1, 1, 0, 1}}};
    // Chooses the next template; lives for the process, logout sets it back.
    inline static int seat_index = 0;
    inline static const com::singleton::AccountState seat_index_account{"EmBattleDlg.seat_index", seat_index};

    EmBattleDlg();

    std::shared_ptr<::game::data::TollgateData> tollgateData;
    std::array<engine::Ptr<EmbattleGrid>, 9>& list_grid = pos;
    engine::Ptr<heroHall::NewHeroList> list_hero;
    int click_pos = -1;
    bool isLockAutoSeat = false;
    bool isTweening = false;
    engine::Ptr<engine::Quad> mask;
    engine::Ptr<EmBattleIndexView> view_index;
    engine::Ptr<component::CommGoodsView> commGoods;

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;

    void initHeroSeat();
    void onUpdateHeroList(const Hero& hero = nullptr);
    void updateText();
    void onShowHeroListVisible(int index = -1);
    void onHeroListSelected(const Hero& hero);
    void onBgClick();
    void autoEmbattle();
    void onOkBtn(engine::Event& event) override;
    void oncancelBtn(engine::Event& event) override;
    // The server's answer to the line-up: 0 accepts, anything else restores the opening formation.
    void onEmbattleStatus(int status);

    engine::Ptr<engine::DisplayObject> getGuideDisplay(const std::string& key) override;
    void executeGuideDuz(const std::string& key) override;

private:
    void onBus61(engine::Event& e);
    void onBus62(engine::Event& e);
    void onBus41(engine::Event& e);
    void onEmbattleReply(engine::Event& e);
    void onVideoReply(engine::Event& e);
    void onAuto(engine::Event& e);
    void onMaskTap(engine::Event& e);
    void restoreOldSeats();
    // Steps shared by an acceptance and a chosen replay: hide the cells, slide the panel down, close.
    void leaveField(bool accepted);
    // The seats become the ones a cancel restores, and the cells let their units go.
    void keepSeatsAndClearField();
    bool dragRunning() const;
    int ownPlacedCount() const;
};

}  // namespace game::view::embattle
