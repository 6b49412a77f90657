#include "client/game/scene/world/MainRewardRender.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/city/TownScreens.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::scene::world {

using L = view::viewBase::WidgetLayout;

MainRewardRender::MainRewardRender() {
    but_bg = L::button("ui_daojukuangdi", 0, 0, 98, 98);
    but_bg->setName("but_bg");
    icon = L::image("icon", 4, 4, 89, 89);
    quality = L::image("ui_daojukuang01", 0, 0, 98, 98);
    txt_name = L::text(0, 74, 98, 24, 18, 0xFFFFFF, engine::HAlign::Center);
    hun = L::image("ui_yingxionghun_tubiao_02", 66, 2, 30, 30);
    hun->setVisible(false);
    for (const auto& o :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, txt_name, hun})
        but_bg->contents()->addChild(o);
    // A tap on it reaches the list, which selects the tile.
    addChild(but_bg);
    setSize(W, H);
}

void MainRewardRender::showInfo(const data::Goods& goods) {
    com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
    view::city::TownScreens::open("EquipInfoDlg", false, infoCopy(goods));
}

std::shared_ptr<data::Goods> MainRewardRender::infoCopy(const data::Goods& goods) {
    auto copy = std::make_shared<data::Goods>(goods);
    copy->drop_location = "";
    copy->Price = 0;
    copy->isPack = false;
    return copy;
}

void MainRewardRender::onDataChanged() {
    const auto* row = std::any_cast<std::shared_ptr<data::Goods>>(&data());
    if (!row || !*row) return;
    const auto& item = *row;
    const bool soul = item->type > 30000 && item->type < 40000;
    hun->setVisible(soul);
    engine::Ptr<engine::Texture> tex;
    if (soul) {
        if (auto h = data::HeroData::hero.getValue(item->type))
            tex = common::Res::instance()->getHeroIconTexture(h->show);
    } else {
        tex = view::viewBase::LayoutKit::texture(item->picture);
    }
    if (tex) icon->setTexture(tex);
    if (auto q = common::Res::instance()->getQualityToolTexture(item->quality)) quality->setTexture(q);
    txt_name->setText(item->name);
}

}  // namespace game::scene::world
