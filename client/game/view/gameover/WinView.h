#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/com/singleton/AccountState.h"
#include "client/game/data/Goods.h"
#include "client/game/net/data/vo/AttainInfo.h"
#include "client/game/view/gameover/WinGoodsIcoRender.h"
#include "client/game/view/gameover/WinHeroIcoRender.h"
#include "client/game/view/viewBase/WinViewBase.h"
#include "client/spriter/SpriterClip.h"
#include "engine/display/Image.h"
#include "engine/ui/List.h"

namespace game::view::gameover {

// The win dialog: the stars one after another, the stage's gold (or the honour gained in the arena), the
// heroes' experience and the loot, then the fight-again and return buttons.
class WinView : public viewBase::WinViewBase {
public:
    // The loot of the last won battle, one entry per item.
    inline static std::vector<std::shared_ptr<game::data::Goods>> rewardData;
    inline static const com::singleton::AccountState rewardData_account{"WinView.rewardData", rewardData};
    // An achievement reached while a battle showed, popped up by the next win dialog (null when none).
    inline static std::shared_ptr<game::net::data::vo::AttainInfo> achievementData;
    inline static const com::singleton::AccountState achievementData_account{"WinView.achievementData",
                                                                             achievementData};
    // A server notice code kept for the next win dialog (0 when none).
    inline static int code = 0;
    inline static const com::singleton::AccountState code_account{"WinView.code", code};
    // The line-up's levels before the last battle's record was applied, by seat.
    inline static std::map<std::int32_t, std::int32_t> levelsBefore;
    inline static const com::singleton::AccountState levelsBefore_account{"WinView.levelsBefore",
                                                                          levelsBefore};

    static constexpr double kStarStep = 0.4;

    // The star places played for a star mask, in order (0 left, 1 middle, 2 right), with their sounds.
    struct Star {
        int place;
        std::string sound;
        bool operator==(const Star&) const = default;
    };
    static std::vector<Star> starsOf(std::int32_t mask);

    void init() override;
    void show() override;
    void dispose() override;
    // The guide points at the return button whatever the key.
    engine::Ptr<engine::DisplayObject> getGuideDisplay(const std::string& key) override;
    void executeGuideDuz(const std::string& key) override;

    std::vector<engine::Ptr<WinHeroIcoRender>> heroRows;
    // The stars played so far (their places).
    std::vector<int> starsShown;

protected:
    std::string titleKey() const override { return "battle_win_title"; }

private:
    void playStar(std::size_t i);
    void fillHeroes();
    void fillGoods();
    void buttonStep(bool showing);
    void showCode();

    std::vector<Star> stars_;
    std::vector<engine::Ptr<spriter::SpriterClip>> clips_;
    double lootTime_ = 0, buttonTime_ = 0;
};

}  // namespace game::view::gameover
