#pragma once
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::data {
class Goods;
}

namespace game::view::sweep {

// One item tile of a sweep run (dropped or extra items alike): the item's picture in its quality frame.
class SweepResultItemRender : public engine::Sprite {
public:
    static constexpr float SIZE = 98;
    SweepResultItemRender();

    engine::Ptr<engine::Button> btn_bg;
    engine::Ptr<engine::Image> icon;
    engine::Ptr<engine::Image> quality;
    engine::Ptr<engine::TextField> text_num;

    void setItem(const std::shared_ptr<::game::data::Goods>& item);
};

}  // namespace game::view::sweep
