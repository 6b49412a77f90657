#pragma once
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::data {
class Goods;
}

namespace game::scene::world {

// A loot tile of the stage panel; a tap shows the item's information alone.
class MainRewardRender : public engine::Sprite {
public:
    static constexpr float W = 98, H = 105;
    MainRewardRender();
    void setData(std::shared_ptr<data::Goods> goods);
    const std::shared_ptr<data::Goods>& data() const { return goods_; }
    // The copy the information popup gets: no drop list, no price, not from the bag.
    static std::shared_ptr<data::Goods> infoCopy(const data::Goods& goods);

    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> icon, quality, hun;
    engine::Ptr<engine::TextField> txt_name;

private:
    std::shared_ptr<data::Goods> goods_;
};

}  // namespace game::scene::world
