#pragma once
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::data {
class Goods;
}

namespace game::view::heroHall::render {

// One experience potion with its owned count; a tap sends "11_1" with the potion's item row.
class HeroExpGridRender : public engine::ListItemRenderer {
public:
    HeroExpGridRender();

    engine::Ptr<engine::Button> btn_bg;
    engine::Ptr<engine::Image> icon, quality;
    engine::Ptr<engine::TextField> txt_add, txt_count;

    void dispose() override;

protected:
    void onDataChanged() override;

private:
    std::shared_ptr<game::data::Goods> row_;
    engine::Connection tap_;
};

}  // namespace game::view::heroHall::render
