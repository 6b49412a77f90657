/*
 * Lays out the text side of the hero popup: two label and value rows, a description and three
 * skill rows. The space left of TEXT_X is kept free for the card, which is not created here. Texts
 * and skill icons are registered by name.
 */
#include "client/game/view/viewBase/PictureInfoViewBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

PictureInfoViewBase::PictureInfoViewBase() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(L::image("ui_yingxiongtexing_xiaotaitou_wenzi", TEXT_X, 16));
    txt_des1 = L::text(TEXT_X, 66, 110, 28, 20, 0xFFFFFF, engine::HAlign::Left);
    // Values start 110 to the right of TEXT_X, exactly where the 110-wide labels end.
    txt_pos = L::text(TEXT_X + 110, 66, 150, 28, 20, 0xFFFF00, engine::HAlign::Left);
    txt_des2 = L::text(TEXT_X, 98, 110, 28, 20, 0xFFFFFF, engine::HAlign::Left);
    txt_weapon = L::text(TEXT_X + 110, 98, 150, 28, 20, 0xFFFF00, engine::HAlign::Left);
    addChild(L::image("ui_yingxiongjianjie_xiaotaitou_wenzi", TEXT_X, 132));
    txt_des = L::text(TEXT_X, 180, 420, 56, 20, 0xFFFFFF, engine::HAlign::Left);
    addChild(L::image("ui_jineng_xiaotaitou_wenzi", TEXT_X, 240));
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows fall at y 290, 332 and 374.
        const float y = 290 + 42 * static_cast<float>(i);
        // This fixed frame stays as the backing, while skill[i] starts with the same picture on
        // top of it and can be changed on its own.
        addChild(L::image("ui_jinengkuangdi01", TEXT_X, y));
        skill[i] = L::image("ui_jinengkuangdi01", TEXT_X, y);
        addChild(skill[i]);
        txtSkill[i] = L::text(TEXT_X + 50, y + 6, 370, 28, 18, 0xFFFFFF, engine::HAlign::Left);
        addChild(txtSkill[i]);
        // These names count from 0, so skill[0] is "skill_0".
        registerField("skill_" + std::to_string(i), skill[i]);
        registerField("txtSkill_" + std::to_string(i), txtSkill[i]);
    }
    for (const auto& t : {txt_des1, txt_pos, txt_des2, txt_weapon, txt_des}) addChild(t);
    registerField("txt_des1", txt_des1);
    registerField("txt_pos", txt_pos);
    registerField("txt_des2", txt_des2);
    registerField("txt_weapon", txt_weapon);
    registerField("txt_des", txt_des);
}

}  // namespace game::view::viewBase
