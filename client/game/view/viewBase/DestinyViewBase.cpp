/*
 * Builds a ring of eight slot sprites, a button at the ring's centre, three rows of purchase
 * controls beside it and a time line below. The controls are stored in fields and registered under
 * their member names. The pictures inside a slot have no field: portraitOf and lightOf find them
 * by child name, so those names are part of the contract with the constructor.
 */
#include "client/game/view/viewBase/DestinyViewBase.h"

#include <cmath>

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

DestinyViewBase::DestinyViewBase() : View(false) {
    addChild(L::image("ui_zhuanpandi03_tietu", RING_X - 200, RING_Y - 200));
    // Clockwise from the upper left: slot 0 at -135 degrees, slot 1 at the top.
    for (int i = 0; i < 8; ++i) {
        // Screen y grows downwards, so a growing angle runs clockwise. For i = 0 cosine and sine
        // are both -0.7071, which puts the slot's centre 106.07 left of and above (400, 290), at
        // about (293.9, 183.9). Taking off half of SLOT, 54, gives the top left corner, about
        // (239.9, 129.9).
        const double a = (-135.0 + 45.0 * i) * 3.14159265358979 / 180.0;
        auto slot = std::make_shared<engine::Sprite>();
        slot->setName("heroIcon_" + std::to_string(i));
        slot->setPosition(RING_X + static_cast<float>(RADIUS * std::cos(a)) - SLOT / 2,
                          RING_Y + static_cast<float>(RADIUS * std::sin(a)) - SLOT / 2);
        slot->addChild(L::image("ui_touxiangdi01_01", 0, 0, SLOT, SLOT));
        auto img = L::image("photo_525", 8, 8, SLOT - 16, SLOT - 16);
        // portraitOf searches for exactly this name.
        img->setName("img");
        slot->addChild(img);
        // The offset of -10 centres a 128-wide glow on the 108-wide slot: (108 - 128) / 2 = -10.
        // It is added before the frame and the mark, so both draw over it.
        auto light = L::image("yuanxingtouxiangkuangfaguang", LIGHT_REST, LIGHT_REST);
        light->setName("light");
        slot->addChild(light);
        slot->addChild(L::image("ui_touxiangdi01_02", 0, 0, SLOT, SLOT));
        slot->addChild(L::image("ui_yingxionghun_tubiao_02", SLOT - 34, SLOT - 34));
        // Runs after the last addChild so that it reaches all five pictures; the touch then goes
        // to the slot itself.
        for (const auto& c : slot->children()) c->setTouchable(false);
        heroIcon[static_cast<std::size_t>(i)] = slot;
        addChild(slot);
        registerField("heroIcon_" + std::to_string(i), slot);
    }
    fushBtn = L::button("ui_shuaxin02_01_anniu", RING_X - 60, RING_Y - 60);
    addChild(fushBtn);
    registerField("fushBtn", fushBtn);
    const char* textures[] = {"ui_hong03_01_anniu", "ui_lv03_01_anniu", "ui_lv03_01_anniu"};
    // These arrays hold addresses of the member pointers, so the loop below fills the fields
    // themselves and not copies.
    engine::Ptr<com::components::Scale9Button>* buttons[] = {&buyBtn0_Scale9Button, &buyBtn1_Scale9Button,
                                                             &buyBtn2_Scale9Button};
    // Price labels run opposite to the buttons: buyNum_2 under button 0.
    engine::Ptr<engine::TextField>* nums[] = {&buyNum_2, &buyNum_1, &buyNum_0};
    // The icons are reversed in the same way, so the first icon texture ends up in buyIcon_2.
    engine::Ptr<engine::Image>* icons[] = {&buyIcon_2, &buyIcon_1, &buyIcon_0};
    const char* iconTextures[] = {"ui_jinbi01_tubiao", "ui_zuanshi01_tubiao", "ui_zuanshi01_tubiao"};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 130, 250 and 370. Each button is 70 high, and its price label and icon
        // follow 72 and 74 below the row's top.
        const float y = 130 + 120 * static_cast<float>(i);
        *buttons[i] = L::button9(textures[i], 650, y, 186, 70, 26);
        addChild(*buttons[i]);
        registerField("buyBtn" + std::to_string(i) + "_Scale9Button", *buttons[i]);
        *icons[i] = L::image(iconTextures[i], 700, y + 74);
        addChild(*icons[i]);
        *nums[i] = L::text(732, y + 72, 120, 30, 22, 0xFFFFFF, engine::HAlign::Left);
        addChild(*nums[i]);
    }
    for (int i = 0; i < 3; ++i) {
        // Names follow the field's own number, not the row: the name buyNum_0 leads to the label
        // under button 2.
        registerField("buyNum_" + std::to_string(i), i == 0 ? buyNum_0 : i == 1 ? buyNum_1 : buyNum_2);
        registerField("buyIcon_" + std::to_string(i), i == 0 ? buyIcon_0 : i == 1 ? buyIcon_1 : buyIcon_2);
    }
    leftTmies = L::text(640, 94, 90, 30, 22, 0xFFFF00, engine::HAlign::Left);
    coinFushTime = L::text(730, 94, 130, 30, 22, 0x00FF00, engine::HAlign::Left);
    addChild(leftTmies);
    addChild(coinFushTime);
    addChild(L::scale9("ui_dicengying01_jiemian618480", 160, 500, 720, 48));
    fushTimeTitle = L::text(180, 508, 300, 32, 22, 0xFFFFFF, engine::HAlign::Right);
    fushTime = L::text(490, 508, 200, 32, 22, 0x00FF00, engine::HAlign::Left);
    addChild(fushTimeTitle);
    addChild(fushTime);
    registerField("leftTmies", leftTmies);
    registerField("coinFushTime", coinFushTime);
    registerField("fushTimeTitle", fushTimeTitle);
    registerField("fushTime", fushTime);
}

// i must be 0 to 7. The result is null if the child found is not an Image.
engine::Ptr<engine::Image> DestinyViewBase::portraitOf(int i) const {
    return std::dynamic_pointer_cast<engine::Image>(
        heroIcon[static_cast<std::size_t>(i)]->getChildByName("img"));
}

engine::Ptr<engine::Image> DestinyViewBase::lightOf(int i) const {
    return std::dynamic_pointer_cast<engine::Image>(
        heroIcon[static_cast<std::size_t>(i)]->getChildByName("light"));
}

void DestinyViewBase::dispose() {
    // A repeated call ends here, so the button and the slots are released once, ahead of the base
    // view.
    if (isDisposed()) return;
    if (fushBtn) fushBtn->dispose();
    for (auto& s : heroIcon)
        if (s) s->dispose();
    View::dispose();
}

}  // namespace game::view::viewBase
