#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::vip {

// One tile of the daily VIP gift: an item or a hero with its frame, name and count; a tap on an item
// opens its information.
class VipRewardRender : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 98;
    static constexpr float HEIGHT = 135;
    VipRewardRender();

    engine::Ptr<engine::Button> bg;
    engine::Ptr<engine::Image> ico_goods;
    engine::Ptr<engine::Image> quality;
    engine::Ptr<engine::TextField> txt_name;
    engine::Ptr<engine::TextField> txt_num;

protected:
    void onDataChanged() override;

private:
    void onTap();
};

}  // namespace game::view::vip
