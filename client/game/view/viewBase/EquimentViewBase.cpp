/*
 * Builds the equipment tab: skills panel, two slot lists, power figure, experience bar, two action
 * buttons and a small icon group. The lists come from one helper, so they share size and layout.
 * Most controls are registered by name, and several also carry that name as their display name.
 * The fill of the bar is kept in fill_, apart from the track behind it.
 */
#include "client/game/view/viewBase/EquimentViewBase.h"

#include "client/game/view/viewBase/HeroDialogBase.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/ListLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

namespace {
// Makes a fixed list that fits two by two tiles of 98. Two tiles and a gap take 98 + 5 + 98 = 201
// of the width of 210, while a third would need 304. In height, the padding of 2 brings the two
// rows to 203 of 205.
engine::Ptr<engine::List> slotList(float x, float y) {
    auto list = std::make_shared<engine::List>();
    list->setPosition(x, y);
    list->setWidth(210);
    list->setHeight(205);
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.setGap(5);
    layout.paddingTop = 2;
    layout.useSquareTiles = false;
    list->setLayout(layout);
    list->setItemSize(98, 98);
    // Scrolling is off both ways, so tiles beyond the fourth would be out of reach.
    list->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    return list;
}
}  // namespace

EquimentViewBase::EquimentViewBase() : View(true) {
    // The position comes from HeroDialogBase, so the title follows when the plate constants there
    // change.
    addChild(L::image("ui_yingxiongzhijia_taitou_wenzi", HeroDialogBase::PLATE_X, HeroDialogBase::PLATE_Y));
    addChild(L::scale9("ui_zhuangshixianquan01_jiemian", 30, 80, 160, 290));
    addChild(L::image("ui_jineng_xiaotaitou_wenzi", 60, 90));
    for (int i = 0; i < 3; ++i) {
        // A reference to the array element, so the assignment below fills the member.
        auto& b = skill[static_cast<std::size_t>(i)];
        // The button and its name keep inside the skills panel (30 to 190).
        b = L::button("ui_jinengkuangdi01", 33, SKILL_MID_Y, 46, 46);
        b->setName("skill_" + std::to_string(i));
        addChild(b);
        registerField("skill_" + std::to_string(i), b);
        auto& t = textSkill[static_cast<std::size_t>(i)];
        // Ends at 78 + 112 = 190, exactly the panel's right edge.
        t = L::text(78, SKILL_MID_Y + 8, 112, 31, 21, 0xFFFFFF, engine::HAlign::Center);
        addChild(t);
        registerField("textSkill_" + std::to_string(i), t);
    }
    list_equip = slotList(450, 96);
    // Takes the same place as list_equip and is added after it, so it lies on top where both are
    // visible.
    list_exp = slotList(450, 96);
    list_equip->setName("list_equip");
    list_exp->setName("list_exp");
    addChild(list_equip);
    addChild(list_exp);
    registerField("list_equip", list_equip);
    registerField("list_exp", list_exp);
    addChild(L::image("ui_zhandouli01_tubiao", 452, 68));
    figthNum = L::text(484, 62, 160, 36, 30, 0xFFFF00, engine::HAlign::Center);
    addChild(figthNum);
    registerField("figthNum", figthNum);
    // The track is added straight to the view, and the fill goes into expBar at the same place.
    // Resizing or clipping the fill therefore leaves the track whole.
    addChild(L::image("ui_jingyan_01_jindutiao", 230, 396, BAR_W, BAR_H));
    expBar = std::make_shared<engine::Sprite>();
    expBar->setName("expBar");
    expBar->setPosition(230, 396);
    // Starts at the full bar size, at the origin of expBar and not of the view.
    fill_ = L::image("ui_jingyan_02_jindutiao", 0, 0, BAR_W, BAR_H);
    expBar->addChild(fill_);
    addChild(expBar);
    expTxt = L::text(230, 418, BAR_W, 30, 24, 0xFFFFFF, engine::HAlign::Center);
    addChild(expTxt);
    registerField("expTxt", expTxt);
    zbBtn_Scale9Button = L::button9("ui_lv03_01_anniu", 450, 330, 186, 70, 26);
    zbBtn_Scale9Button->setName("zbBtn_Scale9Button");
    // Starts 4 after the first button ends: 450 + 186 = 636.
    ziliao_Scale9Button = L::button9("ui_lv03_01_anniu", 640, 330, 186, 70, 26);
    ziliao_Scale9Button->setName("ziliao_Scale9Button");
    addChild(zbBtn_Scale9Button);
    addChild(ziliao_Scale9Button);
    registerField("zbBtn_Scale9Button", zbBtn_Scale9Button);
    registerField("ziliao_Scale9Button", ziliao_Scale9Button);
    // Groups the small icon so that it moves as one; it stands 12 to the right of the lists, which
    // end at 660.
    view_icon = std::make_shared<engine::Sprite>();
    view_icon->setName("view_icon");
    view_icon->setPosition(672, 96);
    btn_equip = L::button("ui_chenghaodi01", 0, 0, 52, 52);
    btn_equip->setName("btn_equip");
    // Leaves a border of 2 in the 52-wide button: 2 + 48 + 2 = 52.
    cion_equip = L::image("icon_300000", 2, 2, 48, 48);
    cion_equip->setName("cion_equip");
    // Fits the button's lower right corner: 40 + 12 = 52.
    tag_add = L::image("ui_xiaojiahao_anniu", 40, 40, 12, 12);
    tag_add->setName("tag_add");
    view_icon->addChild(btn_equip);
    addChild(view_icon);
    registerField("view_icon", view_icon);
}

}  // namespace game::view::viewBase
