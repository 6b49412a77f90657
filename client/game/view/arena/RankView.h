#pragma once
#include <any>
#include <vector>

#include "client/game/view/viewBase/RankViewBase.h"
#include "engine/display/Sprite.h"

namespace game::view::arena {

// The ranking tab: band title, place, fights left, defence power and the opponents; the only receiver
// of accepted fights, which it starts in the battle scene.
class RankView : public viewBase::RankViewBase {
public:
    RankView();
    ~RankView() override;

    // The player's place in digit pictures, centred on its point in the header.
    engine::Ptr<engine::Sprite> rankSprite;
    static constexpr float RANK_X = 210, RANK_Y = 78;

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;

    // Defence power of a saved line-up: the owned heroes' powers (a hero no longer owned adds nothing).
    static std::uint32_t defencePower(const std::vector<std::pair<std::int32_t, std::int32_t>>& poses);

private:
    void drawOwnState();
    void drawButtonLabel();
    void onHuan(engine::Event& e);
    void onLineUp(engine::Event& e);
    void onRanks(const std::vector<std::any>& args);
    void onBuyNum(const std::vector<std::any>& args);
    void onGetBattle(const std::vector<std::any>& args);
    void onLookHeros(const std::vector<std::any>& args);
    void onRefreshInfos(const std::vector<std::any>& args);
    void onPkFight(const std::vector<std::any>& args);
    void registerCallbacks(bool on);
};

}  // namespace game::view::arena
