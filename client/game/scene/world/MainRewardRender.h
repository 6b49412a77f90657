#pragma once
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::data {
class Goods;
}

namespace game::scene::world {

// A loot tile of the stage panel (its item a Goods row); the list's selection of a tile shows the item's
// information alone.
class MainRewardRender : public engine::ListItemRenderer {
public:
    static constexpr float W = 98, H = 105;
    MainRewardRender();
    // The copy the information popup gets: no drop list, no price, not from the bag.
    static std::shared_ptr<data::Goods> infoCopy(const data::Goods& goods);
    // Opens the information popup over the map on the copy.
    static void showInfo(const data::Goods& goods);

    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> icon, quality, hun;
    engine::Ptr<engine::TextField> txt_name;

protected:
    void onDataChanged() override;
};

}  // namespace game::scene::world
