#pragma once
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One hero row of the win dialog: the hero's icon cell, the experience bar under it and the text under
// the bar.
class WinHeroIcoRenderBase : public engine::ListItemRenderer {
public:
    // The cell, the bar and the text under it.
    static constexpr float kWidth = 118, kHeight = 158, kBarWidth = 102;
    WinHeroIcoRenderBase();

    engine::Ptr<game::view::heroHall::render::HeroIconRender> icon;
    engine::Ptr<engine::Image> exp;
    engine::Ptr<engine::TextField> txt_exp;
};

}  // namespace game::view::viewBase
