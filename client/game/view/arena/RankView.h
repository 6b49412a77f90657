#pragma once
#include <any>
#include <vector>
#include "engine/display/Sprite.h"

#include "client/com/view/View.h"

namespace engine {
class List;
class TextField;
}  // namespace engine
namespace com::components {
class Scale9Button;
}

namespace game::view::arena {

// The ranking tab: band title, place, fights left, defence power and the opponents; the only receiver
// of accepted fights, which it starts in the battle scene.
class RankView : public com::view::View {
public:
    RankView();
    ~RankView() override;

    engine::Ptr<engine::List> list_hero;
    engine::Ptr<com::components::Scale9Button> huanBtn_Scale9Button;
    engine::Ptr<com::components::Scale9Button> zxBtn_Scale9Button;
    engine::Ptr<engine::TextField> txtName;
    engine::Ptr<engine::TextField> txtNumTitle, txtNum;
    engine::Ptr<engine::TextField> txtFightNumTitle, txtFightNum;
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
