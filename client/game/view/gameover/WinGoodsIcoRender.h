#pragma once
#include <memory>

#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/WinGoodsIcoRenderBase.h"

namespace game::view::gameover {

// One item won, as a tile of the win dialog: icon, quality frame and name (no count: an item won three
// times is three tiles).
class WinGoodsIcoRender : public viewBase::WinGoodsIcoRenderBase {
public:
    WinGoodsIcoRender();

protected:
    // The item is a Goods row.
    void onDataChanged() override;
};

}  // namespace game::view::gameover
