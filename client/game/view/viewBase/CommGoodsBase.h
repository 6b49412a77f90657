#pragma once
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// One counter of the top bar: a wide button, the value, its icon and a plus sign.
class CommGoodsBase : public com::view::View {
public:
    CommGoodsBase();

    engine::Ptr<engine::Button> btn_bg;
    engine::Ptr<engine::TextField> txt;
    engine::Ptr<engine::Image> icon_type;
    engine::Ptr<engine::Image> addGoods;

    void dispose() override;
};

}  // namespace game::view::viewBase
