#pragma once
#include <memory>

#include "client/game/view/viewBase/MainRewardRenderBase.h"

namespace game::data {
class Goods;
}

namespace game::scene::world {

// A loot tile of the stage panel (its item a Goods row); the list's selection of a tile shows the item's
// information alone.
class MainRewardRender : public view::viewBase::MainRewardRenderBase {
public:
    // The copy the information popup gets: no drop list, no price, not from the bag.
    static std::shared_ptr<data::Goods> infoCopy(const data::Goods& goods);
    // Opens the information popup over the map on the copy.
    static void showInfo(const data::Goods& goods);

protected:
    void onDataChanged() override;
};

}  // namespace game::scene::world
