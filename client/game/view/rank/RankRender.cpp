#include "client/game/view/rank/RankRender.h"

#include "client/game/view/rank/RankPVPRender.h"
#include "client/game/view/rank/RankRichRender.h"

#include "client/com/langue/Langue.h"
#include "client/game/common/Res.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::rank {

using L = viewBase::WidgetLayout;

RankRender::RankRender(int t) : type(t) {
    bgImage0 = L::scale9("ui_danxiangkuangdi", 0, 0, WIDTH, HEIGHT);
    bgImage1 = L::scale9("ui_dicengying02_jiemian", 220, 22, 480, 52);
    bgImage1->setAlpha(0.5f);
    addChild(bgImage0);
    addChild(bgImage1);
    // The portrait at its pictures' own size, the group scaled to the row.
    auto portrait = std::make_shared<engine::Sprite>();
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
    valueIcon = L::image(t == 4 ? "ui_rongyuzhi_01_tubiao" : "ui_zuanshi01_tubiao", 500, 34);
    valueTxt = L::text(536, 28, 160, 40, 26, 0xFFFF00, engine::HAlign::Left);
    for (const engine::Ptr<engine::DisplayObject>& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{txt_rank, userName, valueIcon, valueTxt})
        addChild(c);
    userName->setName("userName");
    valueTxt->setName("valueTxt");
    txt_rank->setName("txt_rank");
    setSize(WIDTH, HEIGHT);
}

engine::Ptr<RankRender> RankRender::create(int type) {
    if (type == 4) return std::make_shared<RankPVPRender>();
    return std::make_shared<RankRichRender>();
}

RankRender::Row RankRender::row() const {
    const auto* r = std::any_cast<Row>(&data());
    return r ? *r : nullptr;
}

void RankRender::onDataChanged() {
    auto r = row();
    if (!r) return;
    if (medal) medal->setVisible(false);
    if (digits) digits->setVisible(false);
    icon->setTexture(viewBase::LayoutKit::texture(common::Res::getRolePhotos(r->picture.value)));
    const int index = r->index.value;
    txt_rank->setText("");
    if (index > 3) {
        if (!digits) {
            if (auto assets = manager::AssetMgr::instance()) {
                digits =
                    base::NumberDisplay::create(*assets, "ui_paihangshuzi_", 26, base::NumberDisplay::CENTER);
                digits->setName("digits");
                digits->setPosition(50, 30);
                addChild(digits);
            }
        }
        if (digits) {
            digits->setNumber(static_cast<std::int64_t>(index));
            digits->setVisible(true);
        }
    } else if (index >= 1) {
        const std::string name = "ui_paihangshuzi_01_0" + std::to_string(index);
        if (!medal) {
            medal = L::image(name, 10, 8);
            medal->setName("icon_icon");
            addChild(medal);
        }
        medal->setTexture(viewBase::LayoutKit::texture(name));
        medal->setVisible(true);
    }
    userName->setText(r->name);
    if (index > 50) {
        if (digits) digits->setVisible(false);
        txt_rank->setText(com::langue::Langue::getLangue("NO_List_RANK"));
        auto gm = managers::GameMgr::instance();
        valueTxt->setText(std::to_string(type == 4 ? gm->honor : gm->diamond));
    } else {
        valueTxt->setText(std::to_string(r->attr.value));
    }
}

void RankRender::dispose() {
    if (digits) digits->dispose();
    ListItemRenderer::dispose();
}

}  // namespace game::view::rank
