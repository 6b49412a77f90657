/*
 * Lays out a gift dialog of 438 by 350 in its constructor: a panel, a centred title picture, three
 * separator rows, two progress texts, three icon and text pairs and a claim button. The widgets go
 * into members, and those meant to be filled or tapped are also registered by name at the end. No
 * click handling or prize data is set here.
 */
#include "client/game/view/viewBase/ZRUIGitTollgateBase.h"

#include "client/game/manager/AssetMgr.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

// Defined here and not in the header, which only forward-declares the manager class.
engine::Ptr<manager::AssetMgr> ZRUIGitTollgateBase::assetMgr() const {
    return manager::AssetMgr::instance();
}

using L = WidgetLayout;

ZRUIGitTollgateBase::ZRUIGitTollgateBase() : Dialog(true) {
    ui_tipstanchukuangdi01_jiemian00 = L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 438, 350);
    addChild(ui_tipstanchukuangdi01_jiemian00);
    auto title = L::image("ui_guankajiangli_xiaotaitou_wenzi", 0, 14);
    // The x given at creation is a placeholder, because centring needs the picture's width: one
    // 238 wide lands at (438 - 238) / 2 = 100.
    title->setX((438 - title->width()) / 2);
    addChild(title);
    addChild(L::image("ui_zhuangshihuawen01_jiemian", 20, 20));
    addChild(L::image("ui_zhuangshihuawen02_jiemian", 390, 20));
    // Each separator line in two halves, one row of the panel apart.
    struct Line {
        // Points at the member itself, so that the loop below can store the new widget in it.
        engine::Ptr<engine::DisplayObject>* field;
        const char* name;
        float x, y;
    };
    // The halves must meet: the left one runs from 30 to 30 + 189 = 219, where the right one
    // starts, and that ends at 408, again 30 short of the panel's edge. A change to the width 189
    // has to move the right halves too.
    for (const Line& l :
         {Line{&ui_zhuangshixianquan02_jiemian4474, "ui_zhuangshixianquan02_jiemian4474", 30, 80},
          Line{&ui_zhuangshixianquan02_jiemian4475, "ui_zhuangshixianquan02_jiemian4475", 219, 80},
          Line{&ui_zhuangshixianquan02_jiemian44143, "ui_zhuangshixianquan02_jiemian44143", 30, 150},
          Line{&ui_zhuangshixianquan02_jiemian44144, "ui_zhuangshixianquan02_jiemian44144", 219, 150},
          Line{&ui_zhuangshixianquan02_jiemian44218, "ui_zhuangshixianquan02_jiemian44218", 30, 230},
          Line{&ui_zhuangshixianquan02_jiemian44219, "ui_zhuangshixianquan02_jiemian44219", 219, 230}}) {
        *l.field = L::scale9("ui_zhuangshixianquan02_jiemian", l.x, l.y, 189, 6);
        (*l.field)->setName(l.name);
        addChild(*l.field);
    }
    txt_cu_progress = L::text(40, 100, 129, 31, 24, 0xFFFFFF, engine::HAlign::Right);
    txt_tolltage_num = L::text(180, 100, 150, 32, 24, 0xFFFFFF, engine::HAlign::Center);
    addChild(txt_cu_progress);
    addChild(txt_tolltage_num);
    const char* pics[] = {"ui_zuanshi01_tubiao", "ui_tili01_tubiao", "ui_xingyunxing01_tubiao"};
    engine::Ptr<engine::Image>* icons[] = {&icon_0, &icon_1, &icon_2};
    engine::Ptr<engine::TextField>* texts[] = {&txt_0, &txt_1, &txt_2};
    // Prize columns are 130 apart: icons at x 30, 160 and 290, each text 28 further right. The
    // last text box ends at 318 + 85 = 403, still inside the panel.
    for (int i = 0; i < 3; ++i) {
        *icons[i] = L::image(pics[i], 30.f + i * 130.f, 180, 25, 26);
        *texts[i] = L::text(58.f + i * 130.f, 177, 85, 31, 24, 0xFFFFFF, engine::HAlign::Center);
        addChild(*icons[i]);
        addChild(*texts[i]);
    }
    getGift_Scale9Button = L::button9("ui_lv03_01_anniu", 126, 258, 186, 70, 24, 0xFFFFFF);
    getGift_Scale9Button->setName("getGift_Scale9Button");
    addChild(getGift_Scale9Button);
    // Registration hands over the pointers as they are now, so it has to follow the assignments
    // above.
    registerField("txt_cu_progress", txt_cu_progress);
    registerField("txt_tolltage_num", txt_tolltage_num);
    registerField("icon_0", icon_0);
    registerField("icon_1", icon_1);
    registerField("icon_2", icon_2);
    registerField("txt_0", txt_0);
    registerField("txt_1", txt_1);
    registerField("txt_2", txt_2);
    registerField("getGift_Scale9Button", getGift_Scale9Button);
}

}  // namespace game::view::viewBase
