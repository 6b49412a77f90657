/*
 * Draws one ranking row and sends the requests behind its fight button and portrait. The list item
 * holds a shared ColiseumRankInfo, which both handlers read again on a tap, so they act on the row
 * held at that moment. A fight is first checked against the player's own place and remaining
 * fights, a portrait tap against the robot name; the replies are handled in RankView.
 */
#include "client/game/view/arena/RankItemView.h"

#include "client/com/components/Scale9Button.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/base/NumberDisplay.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/c/CColiseumRivalFightInfo.h"
#include "client/game/net/data/c/CColiseumRivalHero.h"
#include "client/game/net/data/vo/ColiseumRankInfo.h"
#include "client/game/view/arena/ArenaCreateNameRender.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::arena {

using managers::ZRPvpInfoManager;
using viewBase::LayoutKit;
using Row = std::shared_ptr<net::data::vo::ColiseumRankInfo>;

namespace {
// A missing entry yields the list's key, so the tip still has some text.
std::string pvpError(std::size_t i) {
    const auto lans = com::langue::Langue::getLans("pvpErrors");
    return i < lans.size() ? lans[i] : std::string("pvpErrors");
}
// The sending hook may be unset; the message is then dropped silently.
void send(const std::shared_ptr<com::net::IData>& m) {
    if (com::view::ViewRuntime::sendData) com::view::ViewRuntime::sendData(m);
}
}  // namespace

RankItemView::RankItemView() {
    bgImage->setAlpha(0.5f);
    txt_3->setText(com::langue::Langue::getLangue("BATTLE"));
    btn_Scale9Button->setText(com::langue::Langue::getLangue("change_rank_name"));
    btn_Scale9Button->addEventListener(engine::Event::TRIGGERED, [this](engine::Event& e) { onFight(e); });
    hero_icon->addEventListener(engine::Event::TRIGGERED, [this](engine::Event& e) { onPortrait(e); });
}

// For rid 42 the robot name is ^.42.$ in full: this is a plain string comparison, not a pattern
// match.
bool RankItemView::isRobot(const std::string& name, std::int32_t rid) {
    return name == "^." + std::to_string(rid) + ".$";
}

void RankItemView::onDataChanged() {
    // Without any item the cell keeps what it shows.
    if (!data().has_value()) return;
    const auto* row = std::any_cast<Row>(&data());
    if (!row || !*row) {
        txt_1->setText("");
        txt_2->setText("");
        txt_4->setText("");
        return;
    }
    drawPlace((*row)->pos);
    txt_2->setText((*row)->name);
    txt_4->setText(std::to_string((*row)->power));
    hero_icon->setPhotoId((*row)->picture);
}

// Replaces the picture of the place. The former one is removed first, as a reused cell would
// otherwise pile them up. Places 1 to 3 get a medal, higher ones digits, and 0 or less nothing.
void RankItemView::drawPlace(std::int32_t pos) {
    if (placeMark) {
        placeMark->removeFromParent(true);
        placeMark.reset();
    }
    txt_1->setText("");
    // The emptied text field serves as the anchor: x 20 and width 60 put the centre at 50.
    const float cx = txt_1->x() + txt_1->width() / 2, cy = txt_1->y() + txt_1->height() / 2;
    if (pos >= 1 && pos <= 3) {
        auto medal = LayoutKit::image("ui_paihangshuzi_01_0" + std::to_string(pos), 0, 0);
        medal->setPosition(cx - medal->width() / 2, cy - medal->height() / 2);
        placeMark = medal;
    } else if (pos > 3) {
        auto assets = manager::AssetMgr::instance();
        if (!assets) return;
        auto digits =
            base::NumberDisplay::create(*assets, "ui_paihangshuzi_", 26, base::NumberDisplay::CENTER);
        digits->setNumber(static_cast<std::int64_t>(pos));
        // Built with CENTER, the digits take the centre itself as x; for the medal half the width
        // is subtracted by hand.
        digits->setPosition(cx, cy - digits->height() / 2);
        digits->setName("placeDigits");
        placeMark = digits;
    }
    if (!placeMark) return;
    placeMark->setTouchable(false);
    addChild(placeMark);
}

void RankItemView::onFight(engine::Event&) {
    const auto* row = std::any_cast<Row>(&data());
    if (!row || !*row) return;
    const auto m = ZRPvpInfoManager::instance();
    // An equal place means the player's own row. This test comes first, so with no fights left a
    // tap on the own row still shows entry 2, not entry 0.
    if (m->rank == (*row)->pos) {
        com::utils::RollTips::add(pvpError(2));
        return;
    }
    if (m->pvpCount <= 0) {
        com::utils::RollTips::add(pvpError(0));
        return;
    }
    auto req = std::make_shared<net::data::c::CColiseumRivalFightInfo>();
    req->id = (*row)->id;
    req->type = net::data::c::CColiseumRivalFightInfo::TYPE_PVP;
    req->index = (*row)->pos;
    send(req);
}

void RankItemView::onPortrait(engine::Event&) {
    const auto* row = std::any_cast<Row>(&data());
    if (!row || !*row) return;
    // Returning here also skips the loader, which RankView::onLookHeros takes down when a rival
    // card arrives.
    if (isRobot((*row)->name, (*row)->rid)) {
        com::utils::RollTips::addLangue("robot");
        return;
    }
    auto req = std::make_shared<net::data::c::CColiseumRivalHero>();
    // The card is requested by rid, while the fight request above uses id; they are separate
    // fields of the row.
    req->id = (*row)->rid;
    send(req);
    com::utils::ShowLoader::add();
}

}  // namespace game::view::arena
