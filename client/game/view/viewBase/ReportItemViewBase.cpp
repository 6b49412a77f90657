/*
 * Builds one battle report row from a plate, two result marks, the opponent's details and a
 * button. A local helper assembles both marks in the same way. Controls are added from back to
 * front, and those the row's filler needs are also given names.
 */
#include "client/game/view/viewBase/ReportItemViewBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"

namespace game::view::viewBase {

ReportItemViewBase::ReportItemViewBase() {
    addChild(LayoutKit::scale9("ui_danxiangkuangdi00", 0, 0, WIDTH, HEIGHT));
    // Each mark is a group of background, word and arrow, so one visibility switch on the returned
    // sprite covers all three. It takes no touches.
    auto mark = [this](const char* bg, const char* word, const char* arrow, const char* name) {
        auto s = std::make_shared<engine::Sprite>();
        s->setName(name);
        s->addChild(LayoutKit::image(bg, 0, 0));
        s->addChild(LayoutKit::image(word, 10, 20));
        s->addChild(LayoutKit::image(arrow, 70, 40));
        s->setPosition(8, 8);
        s->setTouchable(false);
        addChild(s);
        return s;
    };
    // Both marks sit at (8, 8) and the constructor sets no visibility, so choosing between them
    // falls to the code that fills the row.
    slSprite = mark("ui_shenglidi", "ui_shenglizi_01", "ui_shenglidi_jiantou", "slSprite");
    sbSprite = mark("ui_shibaidi", "ui_shibaizi_01", "ui_shibaidi_jiantou", "sbSprite");
    hero_icon = std::make_shared<arena::ArenaCreateNameRender>();
    hero_icon->setPosition(120, 2);
    hero_icon->setName("hero_icon");
    addChild(hero_icon);
    // The shade comes before the name so that the text is drawn over it; both end at x = 440.
    bgImage = LayoutKit::scale9("ui_mingzidi", 220, 10, 220, 34);
    bgImage->setName("bgImage");
    addChild(bgImage);
    txt_2 = LayoutKit::text(230, 10, 210, 34, 24, 0xffffff, false);
    txt_2->setName("txt_2");
    addChild(txt_2);
    txt_1 = LayoutKit::text(220, 48, 220, 32, 24, 0xffcc33);
    txt_1->setName("txt_1");
    addChild(txt_1);
    btn_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", WIDTH - 180, 16, 160, 56, 24);
    btn_Scale9Button->setName("btn_Scale9Button");
    addChild(btn_Scale9Button);
}

}  // namespace game::view::viewBase
