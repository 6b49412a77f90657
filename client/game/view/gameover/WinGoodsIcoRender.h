#pragma once
#include <memory>

#include "client/game/data/Goods.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::gameover {

// One item won, as a tile of the win dialog: icon, quality frame and name (no count: an item won three
// times is three tiles).
class WinGoodsIcoRender : public engine::Sprite {
public:
    static constexpr float kWidth = 134, kHeight = 130;

    WinGoodsIcoRender();
    void setData(const game::data::Goods& item);

    engine::Ptr<engine::Image> icon, icon_quality;
    engine::Ptr<engine::TextField> goodsName;
};

}  // namespace game::view::gameover
