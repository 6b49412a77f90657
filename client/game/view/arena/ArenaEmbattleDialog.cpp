/*
 * Edits the defence line-up and saves it to the server. The first show loads the owned heroes and
 * the saved placements into lineUp; after that, taps and drags arrive as notices, change lineUp,
 * and are followed by a redraw of list, cells and power from it. The enter button freezes the
 * placements in sent_ and sends them. The reply either leaves the editor open with its edits or
 * writes sent_ into the PvP manager's line-up, notifies through PVP_GET_BATTLE and closes the
 * window.
 */
#include "client/game/view/arena/ArenaEmbattleDialog.h"

#include <algorithm>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/data/HeroData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/c/CColiseumPoses.h"
#include "client/game/net/data/s/SColiseumPoses.h"
#include "client/game/net/data/s/SGetColiseumPoses.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/arena/EmbattleHeroItem.h"
#include "engine/ui/ListCollection.h"

namespace game::view::arena {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::ZRPvpInfoManager;

ArenaEmbattleDialog::ArenaEmbattleDialog() = default;
ArenaEmbattleDialog::~ArenaEmbattleDialog() = default;

void ArenaEmbattleDialog::init() {
    enableTween = true;
    clickBackroundClose(0.1f);
    // Entries 1 and 2 of this list are used; a shorter list gives empty texts instead of an
    // out-of-range read.
    const auto titles = com::langue::Langue::getLans("title_rank_name");
    txtPowerTitle->setText(titles.size() > 1 ? titles[1] : std::string());
    enter_Scale9Button->setText(titles.size() > 2 ? titles[2] : std::string());
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.horizontalGap = GAP_X;
    layout.verticalGap = GAP_Y;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    layout.paging = engine::Paging::Vertical;
    list_hero->setLayout(layout);
    list_hero->setPaging(engine::Paging::Vertical);
    list_hero->setSelectable(false);
    list_hero->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_hero->setVerticalScrollPolicy(engine::ScrollPolicy::On);
    list_hero->setScrollBarDisplay(engine::ScrollBarDisplay::Fixed);
    list_hero->setItemSize(EmbattleHeroItem::SIZE, EmbattleHeroItem::SIZE);
    list_hero->setItemRendererFactory([] { return std::make_shared<EmbattleHeroItem>(); });
    // Cells are numbered 1 to 9 but stored from 0, so emb[4] is cell 5. ArenaLineUp uses the same
    // numbers.
    for (int c = 1; c <= 9; ++c) emb[static_cast<std::size_t>(c - 1)]->setPosIndex(c);
}

void ArenaEmbattleDialog::onRefrhesBattle(const std::vector<std::any>& args) {
    // A missing or differently typed argument is ignored, without a redraw.
    const auto* n = args.empty() ? nullptr : std::any_cast<EmbattleNotice>(&args[0]);
    if (!n) return;
    using End = ArenaLineUp::End;
    // Turns a notice's numeric end type into the line-up's: 1 is a list entry, 2 a cell, and
    // anything else counts as released elsewhere, which makes a drag from a cell unseat its hero.
    const auto kind = [](int type) { return type == 1 ? End::Entry : type == 2 ? End::Cell : End::None; };
    std::string refusal;
    if (n->type == EmbattleNotice::TAP_ENTRY) {
        refusal = lineUp.onSelectHeroToBattle(n->curData.data);
    } else if (n->type == EmbattleNotice::TAP_CELL) {
        lineUp.tapCell(n->curData.pos);
    } else if (n->type == EmbattleNotice::DRAG) {
        const EmbattleNotice::End to = n->tagetData.value_or(EmbattleNotice::End{});
        refusal = lineUp.drop(kind(n->curData.type), n->curData.data, n->curData.pos, kind(to.type), to.pos);
    }
    if (!refusal.empty()) com::utils::RollTips::addLangue(refusal);
    refresh();
}

void ArenaEmbattleDialog::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(enter_Scale9Button, engine::Event::TRIGGERED,
                    delegate(&ArenaEmbattleDialog::onEnterHandler));
    ZRFunctionManager::registerFunction(ZRGlobalDef::PVP_REFRHES_BATTLE,
                                        {this, &ArenaEmbattleDialog::onRefrhesBattle});
    ZRFunctionManager::registerFunction(ZRGlobalDef::PVP_UPDATE_BATTLE,
                                        {this, &ArenaEmbattleDialog::onColiseumPoses});
}

void ArenaEmbattleDialog::show() {
    setToCenter();
    auto saved = net::message::Message::messageOf<net::data::s::SGetColiseumPoses>(_parameter);
    if (!saved) return;
    // Loading once keeps unsaved edits when show runs again; a second load would put the saved
    // cells back.
    if (!loaded_) {
        std::vector<std::shared_ptr<data::HeroData>> heroes;
        auto owned = managers::HeroDataMgr::instance()->hash;
        auto keys = owned.keys();
        // Sorted keys give the list a repeatable order, which also settles ties when the line-up
        // sorts seated heroes with equal hit points and power.
        std::sort(keys.begin(), keys.end());
        for (auto k : keys) heroes.push_back(owned.getValue(k));
        std::vector<std::pair<std::int32_t, std::int32_t>> poses;
        for (const auto& p : saved->poses)
            if (p) poses.emplace_back(p->id, p->pos);
        lineUp.load(heroes, poses);
        loaded_ = true;
    }
    refresh();
}

void ArenaEmbattleDialog::refresh() {
    showHeros();
    showBattleHeros();
}

void ArenaEmbattleDialog::showHeros() {
    const auto& heroes = lineUp.heroList();
    // The hero count is fixed after loading, so this branch runs on the first draw and later calls
    // replace entries one by one. Padding entries carry a null hero and no tick.
    if (!heroItems_ || heroItems_->size() != heroes.size()) {
        std::vector<std::any> items;
        for (const auto& h : heroes) items.emplace_back(EmbattleHeroItem::Entry{h, lineUp.cellOf(h) > 0});
        heroItems_ = std::make_shared<engine::ListCollection>(std::move(items));
        list_hero->setDataProvider(heroItems_);
    } else {
        // In place, so the page in view stays.
        for (std::size_t i = 0; i < heroes.size(); ++i)
            heroItems_->setItemAt(EmbattleHeroItem::Entry{heroes[i], lineUp.cellOf(heroes[i]) > 0}, i);
    }
}

void ArenaEmbattleDialog::showBattleHeros() {
    // Each cell is set again, an empty one with null, because a single tap or swap can change
    // several cells at once.
    for (int c = 1; c <= 9; ++c) emb[static_cast<std::size_t>(c - 1)]->setData(lineUp.heroAt(c));
    txtPower->setText(std::to_string(lineUp.power()));
}

void ArenaEmbattleDialog::onEnterHandler(engine::Event&) {
    // A snapshot, because lineUp can still change while the request is under way; onColiseumPoses
    // records this list, not the current line-up.
    sent_ = lineUp.placements();
    if (sent_.empty()) {
        com::utils::RollTips::addLangue("Defensive_defensive_hero");
        return;
    }
    auto req = std::make_shared<net::data::c::CColiseumPoses>();
    for (const auto& [id, pos] : sent_) {
        auto vo = std::make_shared<net::data::vo::coliseumPosesVO>();
        vo->id = id;
        vo->pos = static_cast<std::uint8_t>(pos);
        req->poses.push_back(vo);
    }
    com::utils::ShowLoader::add();
    sendMessage(req);
}

void ArenaEmbattleDialog::onColiseumPoses(const std::vector<std::any>& args) {
    com::utils::ShowLoader::remove();
    auto m = args.empty() ? nullptr : net::message::Message::messageOf<net::data::s::SColiseumPoses>(args[0]);
    // An unreadable reply counts as a failure. The window stays open with the edits in place, so
    // the player can press the button again.
    if (!m || m->code != 0) {
        com::utils::RollTips::addLangue("activityCode127");
        refresh();
        return;
    }
    const auto pvp = ZRPvpInfoManager::instance();
    if (!pvp->onbattle) pvp->onbattle = std::make_shared<net::data::s::SGetColiseumPoses>();
    // The positions come from sent_ because only the code is read from the reply. The shared
    // object is refilled in place and must be complete before it is passed on with PVP_GET_BATTLE.
    pvp->onbattle->poses.clear();
    for (const auto& [id, pos] : sent_) {
        auto vo = std::make_shared<net::data::vo::getColiseumPosesVO>();
        vo->id = id;
        vo->pos = static_cast<std::uint8_t>(pos);
        pvp->onbattle->poses.push_back(vo);
    }
    ZRFunctionManager::executeFunction(ZRGlobalDef::PVP_GET_BATTLE, pvp->onbattle);
    close();
    com::utils::RollTips::addLangue("Successful_lineup");
}

void ArenaEmbattleDialog::dispose() {
    // Both pairs must match those registered in addListenerHandler; an entry left behind would
    // call into a destroyed dialog.
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_REFRHES_BATTLE,
                                      {this, &ArenaEmbattleDialog::onRefrhesBattle});
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_UPDATE_BATTLE,
                                      {this, &ArenaEmbattleDialog::onColiseumPoses});
    Dialog::dispose();
}

}  // namespace game::view::arena
