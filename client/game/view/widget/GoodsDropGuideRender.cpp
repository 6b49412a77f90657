/*
 * Fills one drop row from a DropLocation and carries out its tap. setData() works out whether the
 * place is open and stores that in open_; trigger() acts on the stored answer, so later progress
 * counts only after the next setData(). An open stage ends in CHANGE_BATTLE, an open arena in
 * OPEN_ARENA, and a closed row in a tip.
 */
#include "client/game/view/widget/GoodsDropGuideRender.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/EventType.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/TollgateData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;
using com::langue::Langue;

GoodsDropGuideRender::GoodsDropGuideRender() = default;

// Ids from 20000 to 30000, both included, need their own TollgateData record with a nightmare_star
// of exactly 7; without a record they are closed. Other stages compare pointID, not id: a
// tollgateID of 12 opens points 11 and 12 but not 13.
bool GoodsDropGuideRender::stageOpen(const game::data::MainLineData& point) {
    if (point.id >= 20000 && point.id <= 30000) {
        auto own = game::data::TollgateData::hash.getValue(point.id);
        return own && own->nightmare_star == 7;
    }
    return game::managers::GameMgr::instance()->tollgateID >= point.pointID;
}

// Strictly greater, unlike the stage rule: with an arenaGuide of 10, a tollgateID of 10 is still
// closed and 11 is open.
bool GoodsDropGuideRender::arenaOpen() {
    return game::managers::GameMgr::instance()->tollgateID > game::data::ConfigData::instance()->arenaGuide;
}

void GoodsDropGuideRender::setData(const game::data::Goods::DropLocation& row) {
    // A refused place leaves row_ and the texts as they were, which is why GoodsDropList::Tile
    // hides the row in that case.
    if (!row.point && row.data != "0" && row.data != "-1") return;
    row_ = row;
    if (row.point) {
        const auto& p = *row.point;
        open_ = stageOpen(p);
        txt_drop->setText(p.pointName);
        // A boss stage shows the boss monster's portrait, by the monster's look id.
        auto boss = p.boss_id > 0 ? game::data::MonsterData::monster.getValue(p.boss_id) : nullptr;
        auto look = boss ? game::data::RoleShow::hash.getValue(boss->show) : nullptr;
        // Without a boss, its monster record, its look or a photo, the stage's own icon is used.
        ico_hero->setTexture(L::texture(look && !look->photo.empty() ? look->photo : p.points_ico));
        txt_droptype->setText(Langue::getLangue(p.id >= 1000 && p.id <= 2000 ? "fb" : "mainLine"));
        but_bg->setTexture(L::texture(p.boss_level == 2 ? "ui_touxiangdi02_03" : "ui_touxiangdi02_02"));
        txt_des1->setText(Langue::getLangue("drop_type1") + " :");
    } else {
        open_ = arenaOpen();
        ico_hero->setTexture(L::texture("photo_100"));
        txt_drop->setText(Langue::getLangue("pvp"));
        txt_droptype->setText("");
        but_bg->setTexture(L::texture("ui_touxiangdi02_02"));
        txt_des1->setText(Langue::getLangue(row.data == "-1" ? "drop_type2" : "drop_type1") + " :");
    }
    txt_isOpen->setText(Langue::getLangue(open_ ? "tollgate_open" : "tollgate_close"));
    txt_isOpen->setColor(open_ ? 0x00FF00 : 0xFF0000);
}

void GoodsDropGuideRender::trigger() {
    if (row_.point) {
        if (!open_) {
            // Named as on the map: the row's own stage is the one not open yet.
            com::utils::RollTips::add(Langue::getLangue("onOpen") + row_.point->pointName);
            return;
        }
        if (isScrolling && isScrolling()) return;
        dispatch(com::view::EventType::CHANGE_BATTLE, static_cast<std::int32_t>(row_.point->id));
        return;
    }
    // setData() accepts a row without a stage only for "0" or "-1", so empty data means that no
    // place has been set.
    if (row_.data.empty()) return;
    if (!open_) {
        // An arena row names no stage; its tip says when the arena opens.
        com::utils::RollTips::add(Langue::getLangue("arenaNotOpen"));
        return;
    }
    com::dialog::DialogMgr::instance()->closeAllDialog();
    auto scenes = com::scene::SceneMgr::instance();
    if (!scenes->isScene<city::CityFace>()) scenes->changeScene<city::CityFace>();
    // Sent last, after the dialogs are closed and the town is requested; the payload is the row's
    // "0" or "-1".
    dispatch(com::view::EventType::OPEN_ARENA, row_.data);
}

void GoodsDropGuideRender::addListenerHandler() {
    for (const auto& b : {bg, taggoto_Scale9Button})
        addViewListener(b, engine::Event::TRIGGERED, Listener::of([this](engine::Event&) { trigger(); }));
}

}  // namespace game::view::widget
