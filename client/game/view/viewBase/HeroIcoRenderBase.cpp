/*
 * Builds one cell that serves both a hero and a slot for sale, with the parts for both created and
 * visible from the start. The code that fills the cell has to hide those that don't apply.
 */
#include "client/game/view/viewBase/HeroIcoRenderBase.h"

#include "client/com/langue/Langue.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

HeroIcoRenderBase::HeroIcoRenderBase() {
    tag_bg = L::button(EMPTY_FRAME, 2, 2, 96, 96);
    tag_bg->setName("tag_bg");
    ico_head = L::image("photo_100", 1, 1, 94, 94);
    quality = L::image("ui_touxiangkuang_01", -1, -1, 98, 98);
    tag_battle = L::image("ui_kexuanzhuangtai2", 58, 62, 38, 34);
    // Shares the top strip with textLv, just as txt_open shares the bottom one with tag_battle.
    // The caption is looked up once, at construction.
    txt_desopen = L::text(-1, 2, 98, 32, 22, 0xFFFFFF, engine::HAlign::Center,
                          com::langue::Langue::getLangue(BUY_CAPTION));
    textLv = L::text(4, 2, 47, 35, 23, 0xFFFFFF, engine::HAlign::Left);
    txt_open = L::text(-1, 62, 98, 32, 22, 0xFFFFFF, engine::HAlign::Center, "0/0");
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             tag_bg, ico_head, quality, tag_battle, txt_desopen, textLv, txt_open})
        addChild(part);
}

}  // namespace game::view::viewBase
