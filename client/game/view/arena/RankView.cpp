/*
 * Runs the ranking tab: it requests the ranking and the player's defence line-up, and draws them
 * as the replies arrive. Replies reach the handlers through named callbacks that init registers
 * and dispose removes. Rank, remaining fights and the ranking itself are read from
 * ZRPvpInfoManager at each draw, so that manager must be up to date before a callback fires. A
 * fight reply starts the battle and, if that succeeds, closes the arena.
 */
#include "client/game/view/arena/RankView.h"

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/ZRPvpNewRuleData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/c/CColiseumRankInfo.h"
#include "client/game/net/data/c/CColiseumReport.h"
#include "client/game/net/data/c/CGetColiseumPoses.h"
#include "client/game/net/data/s/SColiseumRivalFightInfo.h"
#include "client/game/net/data/s/SColiseumRivalHero.h"
#include "client/game/net/data/s/SColiseumSend.h"
#include "client/game/net/data/s/SGetColiseumPoses.h"
#include "client/game/net/message/Message.h"
#include "client/game/scene/ArenaBattleLoader.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/arena/ArenaEmbattleDialog.h"
#include "client/game/view/arena/ArenaRoleDialog.h"
#include "client/game/view/arena/RankItemView.h"
#include "client/game/view/comm/GraphicsNumber.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"

namespace game::view::arena {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::ZRPvpInfoManager;
using net::message::Message;
using viewBase::LayoutKit;

namespace {
// An index past the end gives an empty text, so a shorter language list leaves a blank label
// instead of being read out of range.
std::string entry(const char* list, std::size_t i) {
    const auto lans = com::langue::Langue::getLans(list);
    return i < lans.size() ? lans[i] : std::string();
}
}  // namespace

RankView::RankView() = default;

RankView::~RankView() = default;

void RankView::init() {
    huanBtn_Scale9Button->setText(entry("btn_rank_name", 1));
    zxBtn_Scale9Button->setText(entry("btn_rank_name", 2));
    txtNumTitle->setText(entry("title_rank_name", 0));
    txtFightNumTitle->setText(entry("title_rank_name", 1));
    engine::ListLayout layout = list_hero->layout();
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_hero->setLayout(layout);
    list_hero->setItemSize(RankItemView::WIDTH, RankItemView::HEIGHT);
    list_hero->setItemRendererFactory([] { return std::make_shared<RankItemView>(); });
    list_hero->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_hero->setVerticalScrollPolicy(engine::ScrollPolicy::On);
    txtName->setText(managers::GameMgr::instance()->arenaname);
    // Registered last, when the list and labels are ready for the handlers to draw into, and here
    // rather than in show, so showing the tab again does not register them twice.
    registerCallbacks(true);
}

// One table serves both directions, so a handler added here is also removed on dispose. Removal
// names the same key, object and method as registration.
void RankView::registerCallbacks(bool on) {
    const std::pair<const char*, void (RankView::*)(const std::vector<std::any>&)> keys[] = {
        {ZRGlobalDef::PVP_RANKS_LIST, &RankView::onRanks},
        {ZRGlobalDef::PVP_PK_FIGHT, &RankView::onPkFight},
        {ZRGlobalDef::PVP_REFRESH_INFOS, &RankView::onRefreshInfos},
        {ZRGlobalDef::PVP_LOOK_HEROS, &RankView::onLookHeros},
        {ZRGlobalDef::PVP_GET_BATTLE, &RankView::onGetBattle},
        {ZRGlobalDef::PVP_BUY_NUM, &RankView::onBuyNum}};
    for (const auto& [key, f] : keys) {
        if (on)
            ZRFunctionManager::registerFunction(key, {this, f});
        else
            ZRFunctionManager::removeFunction(key, {this, f});
    }
}

void RankView::addListenerHandler() {
    addViewListener(huanBtn_Scale9Button, engine::Event::TRIGGERED, delegate(&RankView::onHuan));
    addViewListener(zxBtn_Scale9Button, engine::Event::TRIGGERED, delegate(&RankView::onLineUp));
}

// The ranking is drawn by onRanks and the line-up's power by onGetBattle; both handlers call
// ShowLoader::remove, so neither relies on the other for that.
void RankView::show() {
    sendMessage(std::make_shared<net::data::c::CColiseumRankInfo>());
    sendMessage(std::make_shared<net::data::c::CGetColiseumPoses>());
    com::utils::ShowLoader::add();
}

void RankView::dispose() {
    // The callbacks hold a pointer to this view and must go before the base class tears it down,
    // or a late reply would call into a disposed view.
    registerCallbacks(false);
    View::dispose();
}

// Entry 0 is the caption with no fights left, entry 1 the one with fights left; onHuan makes the
// same distinction when the button is pressed.
void RankView::drawButtonLabel() {
    huanBtn_Scale9Button->setText(
        entry("btn_rank_name", ZRPvpInfoManager::instance()->pvpCount <= 0 ? 0 : 1));
}

void RankView::drawOwnState() {
    const auto m = ZRPvpInfoManager::instance();
    // A level without a rule row keeps the former title, at first the arena name set in init.
    if (auto band = data::ZRPvpNewRuleData::hash.getValue(m->pvpLv)) txtName->setText(band->title1);
    txtNum->setText(std::to_string(m->pvpCount) + "/" +
                    std::to_string(data::ConfigData::instance()->arenaBattleMax));
    // Each call makes a new sprite, so the old one goes first, or the numbers would lie on top of
    // each other. For rank 57 the builder is given 58.
    if (rankSprite) rankSprite->removeFromParent(true);
    // The digit builder draws one less than it is given.
    rankSprite = comm::GraphicsNumber::instance()->getNumber(m->rank + 1, "ui_paihangshuzi_");
    rankSprite->setName("rankSprite");
    // Subtracting half the size keeps the number's middle at RANK_X, RANK_Y whatever its digit
    // count: a sprite 90 wide starts at RANK_X - 45.
    rankSprite->setPosition(RANK_X - rankSprite->width() / 2, RANK_Y - rankSprite->height() / 2);
    addChild(rankSprite);
    drawButtonLabel();
}

// The arguments are ignored; the rows come from the manager's rankList.
void RankView::onRanks(const std::vector<std::any>&) {
    com::utils::ShowLoader::remove();
    list_hero->setDataProvider(engine::ListCollection::of(ZRPvpInfoManager::instance()->rankList));
    drawOwnState();
}

// Redraws just the count and the button caption, which depends on it; rank, title and list stay as
// they are.
void RankView::onBuyNum(const std::vector<std::any>&) {
    const auto m = ZRPvpInfoManager::instance();
    txtNum->setText(std::to_string(m->pvpCount) + "/" +
                    std::to_string(data::ConfigData::instance()->arenaBattleMax));
    drawButtonLabel();
}

// Adds up the power of the line-up's heroes by id; the position plays no part. An id without a
// known hero adds nothing: powers 300 and 450 plus one unknown id give 750, and an empty line-up
// gives 0.
std::uint32_t RankView::defencePower(const std::vector<std::pair<std::int32_t, std::int32_t>>& poses) {
    std::uint32_t sum = 0;
    const auto heroes = managers::HeroDataMgr::instance();
    for (const auto& [id, pos] : poses)
        if (auto h = heroes->hash.getValue(id)) sum += h->getPower();
    return sum;
}

void RankView::onGetBattle(const std::vector<std::any>& args) {
    // The loader goes before the message is examined, so an unreadable reply does not leave it up.
    // Such a reply leaves poses empty and shows a power of 0.
    com::utils::ShowLoader::remove();
    std::shared_ptr<net::data::s::SGetColiseumPoses> m;
    if (!args.empty()) m = Message::messageOf<net::data::s::SGetColiseumPoses>(args[0]);
    std::vector<std::pair<std::int32_t, std::int32_t>> poses;
    if (m)
        for (const auto& p : m->poses)
            if (p) poses.emplace_back(p->id, p->pos);
    txtFightNum->setText(std::to_string(defencePower(poses)));
}

// Handles the rival card requested by a portrait tap in RankItemView; the decoded message becomes
// the dialog's parameter.
void RankView::onLookHeros(const std::vector<std::any>& args) {
    com::utils::ShowLoader::remove();
    if (args.empty()) return;
    if (auto m = Message::messageOf<net::data::s::SColiseumRivalHero>(args[0]))
        com::dialog::DialogMgr::instance()->open<ArenaRoleDialog>(m);
}

// The type tells what to request again: 1 the ranking, 2 the report; other values do nothing. No
// loader is added, so the tab stays usable meanwhile.
void RankView::onRefreshInfos(const std::vector<std::any>& args) {
    if (args.empty()) return;
    auto m = Message::messageOf<net::data::s::SColiseumSend>(args[0]);
    if (!m) return;
    if (m->type == 1) sendMessage(std::make_shared<net::data::c::CColiseumRankInfo>());
    if (m->type == 2) sendMessage(std::make_shared<net::data::c::CColiseumReport>());
}

void RankView::onPkFight(const std::vector<std::any>& args) {
    if (args.empty()) return;
    auto m = Message::messageOf<net::data::s::SColiseumRivalFightInfo>(args[0]);
    if (!m) return;
    const auto pvp = ZRPvpInfoManager::instance();
    // The rival's row is stored before the battle is started, so enemy_info is already set when
    // showBattle runs.
    pvp->enemy_info = pvp->getRankInfoById(m->id);
    std::vector<managers::HeroDataMgr::RivalRecord> rivals;
    // Null units are left out, so a reply with nothing but null units counts as a rival without
    // units. The values must stand in the field order of RivalRecord.
    for (const auto& u : m->messege)
        if (u) rivals.push_back({u->type, u->level, u->hp, u->weapon, u->seat});
    // A rival without units cannot be fought: the arena stays open.
    if (!scene::ArenaBattleLoader::showBattle(0, m->id, rivals)) {
        com::utils::RollTips::add(entry("pvpErrors", 6));
        return;
    }
    com::dialog::DialogMgr::instance()->closeDialog(com::dialog::DialogMgr::DialogClass::of<ArenaDialog>());
}

// With fights left the ranking is requested anew; otherwise the manager's purchase offer opens,
// without a loader, since no request is sent from here.
void RankView::onHuan(engine::Event&) {
    const auto m = ZRPvpInfoManager::instance();
    if (m->pvpCount > 0) {
        sendMessage(std::make_shared<net::data::c::CColiseumRankInfo>());
        com::utils::ShowLoader::add();
    } else {
        m->buyOffer();
    }
}

void RankView::onLineUp(engine::Event&) {
    com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
    // The editor gets the manager's onbattle as its parameter, not the positions that onGetBattle
    // took from its message.
    com::dialog::DialogMgr::instance()->open<ArenaEmbattleDialog>(ZRPvpInfoManager::instance()->onbattle);
}

}  // namespace game::view::arena
