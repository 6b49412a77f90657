/*
 * Builds the row shared by the ranking lists and hands it its data. The constructor creates the
 * fixed controls once, with the value icon picked by the derived class, and leaves medal and
 * digits null. The row's text and pictures are for later code to fill from row(), which unwraps
 * what the list stored in the renderer. dispose() releases the extra part before the base class
 * goes.
 */
#include "client/game/view/viewBase/RankRenderBase.h"

#include "client/game/common/Res.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

RankRenderBase::RankRenderBase(int t, const std::string& valueIconTexture) : type(t) {
    bgImage0 = L::scale9("ui_danxiangkuangdi", 0, 0, WIDTH, HEIGHT);
    bgImage1 = L::scale9("ui_dicengying02_jiemian", 220, 22, 480, 52);
    bgImage1->setAlpha(0.5f);
    addChild(bgImage0);
    addChild(bgImage1);
    // The portrait at its pictures' own size, the group scaled to the row.
    auto portrait = std::make_shared<engine::Sprite>();
    // Children keep unscaled coordinates: the icon's offset of 10 becomes about 7.3 on the row,
    // since the group is scaled by 88/120. A length of 120 becomes 88, which from y = 4 leaves 4
    // below in a row of 96.
    portrait->setName("portrait");
    portrait->setPosition(104, 4);
    portrait->setScale(88.0f / 120.0f);
    btn_bg = L::button("ui_touxiangdi01_01", 0, 0);
    btn_bg->setTouchable(false);
    portrait->addChild(btn_bg);
    icon = L::image(common::Res::getRolePhotos(0), 10, 10);
    portrait->addChild(icon);
    mask = L::image("ui_touxiangdi01_02", 0, 0);
    mask->setTouchable(false);
    portrait->addChild(mask);
    addChild(portrait);
    txt_rank = L::text(0, 30, 100, 36, 22, 0xFFFFCC, engine::HAlign::Center);
    userName = L::text(220, 28, 260, 40, 26, 0xFFFFFF, engine::HAlign::Center);
    userName->setMarkupEnabled(false);  // names are player text
    valueIcon = L::image(valueIconTexture, 500, 34);
    valueTxt = L::text(536, 28, 160, 40, 26, 0xFFFF00, engine::HAlign::Left);
    for (const engine::Ptr<engine::DisplayObject>& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{txt_rank, userName, valueIcon, valueTxt})
        addChild(c);
    userName->setName("userName");
    valueTxt->setName("valueTxt");
    txt_rank->setName("txt_rank");
    setSize(WIDTH, HEIGHT);
}

RankRenderBase::Row RankRenderBase::row() const {
    // The pointer form of any_cast gives null instead of throwing when the data is empty or holds
    // another type, so callers get a null Row and must test it.
    const auto* r = std::any_cast<Row>(&data());
    return r ? *r : nullptr;
}

void RankRenderBase::dispose() {
    // digits stays null in a row that never needed it, hence the test.
    if (digits) digits->dispose();
    ListItemRenderer::dispose();
}

}  // namespace game::view::viewBase
