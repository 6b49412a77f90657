/*
 * Has the server fight a rival and shows the outcome in two steps. The first show notes the
 * player's place and sends the battle request; the battle reply fills in win or loss and asks for
 * a new ranking; the ranking callback then writes the old and new place. The flags sent_ and done_
 * let the request and its reply count once each. The loader goes up with the request and comes
 * down when a ranking arrives.
 */
#include "client/game/view/arena/ArenaResultView.h"

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/c/CBattle.h"
#include "client/game/net/data/c/CColiseumRankInfo.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SColiseumRivalFightInfo.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::arena {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::ZRPvpInfoManager;
using viewBase::LayoutKit;

ArenaResultView::ArenaResultView() {
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    txtResult = LayoutKit::text(0, 40, WIDTH, 60, 44, 0xffcc33);
    txtRank = LayoutKit::text(0, 120, WIDTH, 40, 26, 0xffffff);
    okBtn_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", WIDTH / 2 - 90, 200, 180, 60, 26);
    // Added after the background, so the texts and the button draw on top of it.
    for (const auto& [name, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"txtResult", txtResult}, {"txtRank", txtRank}, {"okBtn_Scale9Button", okBtn_Scale9Button}}) {
        addChild(o);
        registerField(name, o);
    }
}

void ArenaResultView::init() {
    okBtn_Scale9Button->setText(getLangue("signRewardResignMsgOKText"));
    ZRFunctionManager::registerFunction(ZRGlobalDef::PVP_RANKS_LIST, {this, &ArenaResultView::onRanks});
}

void ArenaResultView::addListenerHandler() {
    Dialog::addListenerHandler();
    addContextListener("22002", delegate(&ArenaResultView::onBattle));
    addViewListener(okBtn_Scale9Button, engine::Event::TRIGGERED, delegate(&ArenaResultView::onOk));
}

void ArenaResultView::show() {
    setToCenter();
    if (sent_) return;
    auto fight = net::message::Message::messageOf<net::data::s::SColiseumRivalFightInfo>(_parameter);
    if (!fight) return;
    // Taken before the request goes out, since onRanks later reads the new place from the same
    // manager field.
    before_ = ZRPvpInfoManager::instance()->rank;
    auto req = std::make_shared<net::data::c::CBattle>();
    req->type = 3;
    req->currentCheckPoint = static_cast<std::int16_t>(fight->id);
    req->pos = 0;
    sent_ = true;
    com::utils::ShowLoader::add();
    sendMessage(req);
}

void ArenaResultView::onBattle(engine::Event& e) {
    auto m = net::message::Message::messageOf<net::data::s::SBattle>(e.data());
    // Without the done_ test a second 22002 reply would take another try off pvpCount and ask for
    // the ranking again.
    if (!m || done_) return;
    done_ = true;
    auto pvp = ZRPvpInfoManager::instance();
    // Counts the used try locally and stops at zero: 1 becomes 0 and 0 stays 0.
    pvp->pvpCount = std::max(0, pvp->pvpCount - 1);
    txtResult->setText(getLangue(m->success == 1 ? "arena_result_win" : "arena_result_lose"));
    pvp->refreshRankList();
}

void ArenaResultView::onRanks(const std::vector<std::any>&) {
    com::utils::ShowLoader::remove();
    // A ranking that arrives before the battle reply does not reflect the fight yet, so no places
    // are written.
    if (!done_) return;
    const auto now = ZRPvpInfoManager::instance()->rank;
    txtRank->setText(std::to_string(before_) + " -> " + std::to_string(now));
}

void ArenaResultView::onOk(engine::Event&) {
    close();
    com::dialog::DialogMgr::instance()->open<ArenaDialog>();
}

void ArenaResultView::dispose() {
    // Undoes the registration made in init and must name the same pair, as the entry holds a bare
    // this.
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_RANKS_LIST, {this, &ArenaResultView::onRanks});
    Dialog::dispose();
}

}  // namespace game::view::arena
