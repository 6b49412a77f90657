/*
 * Fills a loot tile from its Goods row and opens the item popup on an edited copy, so the row held
 * by the loot list keeps its own price and drop location.
 */
#include "client/game/scene/world/MainRewardRender.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/city/TownScreens.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::scene::world {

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
    // Both ends are excluded: 30001 to 39999 show the hun mark and take their icon from the hero
    // row of the same number, while 30000 or 40000 loads the item's own picture.
    const bool soul = item->type > 30000 && item->type < 40000;
    hun->setVisible(soul);
    engine::Ptr<engine::Texture> tex;
    if (soul) {
        if (auto h = data::HeroData::hero.getValue(item->type))
            tex = common::Res::instance()->getHeroIconTexture(h->show);
    } else {
        tex = view::viewBase::LayoutKit::texture(item->picture);
    }
    // Icon and quality frame are each replaced only when a texture was found.
    if (tex) icon->setTexture(tex);
    if (auto q = common::Res::instance()->getQualityToolTexture(item->quality)) quality->setTexture(q);
    txt_name->setText(item->name);
}

}  // namespace game::scene::world
