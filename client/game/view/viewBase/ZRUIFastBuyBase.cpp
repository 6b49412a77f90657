/*
 * Builds a fixed dialog of 542 by 376 in its constructor: panel, title, three offer slots and a
 * back button. It fills in no offers; captions and prices start blank, for other code to reach by
 * member, by registered name or through the two slot lookups.
 */
#include "client/game/view/viewBase/ZRUIFastBuyBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

ZRUIFastBuyBase::ZRUIFastBuyBase() : TabDialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 542, 376));
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 24, 58, 494, 6));
    addChild(L::image("ui_zhuangshihuawen01_jiemian", 8, 8));
    addChild(L::image("ui_zhuangshihuawen02_jiemian", 482, 316));
    title = L::text(91, 14, 360, 38, 30, 0xFFFF00, engine::HAlign::Center);
    addChild(title);
    engine::Ptr<engine::TextField>* captions[] = {&caption_1, &caption_2, &caption_3};
    engine::Ptr<engine::TextField>* prices[] = {&price_1, &price_2, &price_3};
    // Slot i starts at 27 + 168 * i, so the frames stand at x 27, 195 and 363. The caption box is
    // 14 wider than the 136 frame and starts 7 to its left, which keeps both on one centre line.
    for (int i = 0; i < 3; ++i) {
        const float x = SLOT_X0 + SLOT_PITCH * static_cast<float>(i);
        addChild(L::scale9("ui_zhuangshixianquan01_jiemian", x, SLOT_Y, 136, 139));
        *captions[i] = L::text(x - 7, SLOT_Y + 145, 150, 32, 24, 0xFFFFFF, engine::HAlign::Center);
        addChild(*captions[i]);
        addChild(L::image("ui_zuanshi01_tubiao", x, SLOT_Y + 182, 28, 28));
        *prices[i] = L::text(x + 22, SLOT_Y + 180, 120, 31, 24, 0xFFFFFF, engine::HAlign::Center);
        addChild(*prices[i]);
        // Registered names count from 1 while i counts from 0, so i = 2 gives "caption_3".
        registerField("caption_" + std::to_string(i + 1), *captions[i]);
        registerField("price_" + std::to_string(i + 1), *prices[i]);
    }
    back_Scale9Button = L::button9("ui_lan03_01_anniu", 178, 296, 186, 70, 28);
    addChild(back_Scale9Button);
    registerField("title", title);
    registerField("back_Scale9Button", back_Scale9Button);
}

// Slots count from 1; any other n gives a null pointer, so check the result before use.
engine::Ptr<engine::TextField> ZRUIFastBuyBase::captionOf(int n) const {
    return n == 1 ? caption_1 : n == 2 ? caption_2 : n == 3 ? caption_3 : nullptr;
}
engine::Ptr<engine::TextField> ZRUIFastBuyBase::priceOf(int n) const {
    return n == 1 ? price_1 : n == 2 ? price_2 : n == 3 ? price_3 : nullptr;
}

}  // namespace game::view::viewBase
