#pragma once
#include <memory>

#include "client/game/data/Goods.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::gameover {

// One item won, as a tile of the win dialog: icon, quality frame and name (no count: an item won three
// times is three tiles).
class WinGoodsIcoRender : public engine::ListItemRenderer {
public:
    static constexpr float kWidth = 134, kHeight = 130;

    WinGoodsIcoRender();

    engine::Ptr<engine::Image> icon, icon_quality;
    engine::Ptr<engine::TextField> goodsName;

protected:
    // The item is a Goods row.
    void onDataChanged() override;
};

}  // namespace game::view::gameover
