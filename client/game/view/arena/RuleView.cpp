/*
 * Shows fixed rule texts next to values that depend on the player's current standing. init writes
 * the texts and registers two callbacks; show either draws at once from the shared manager or
 * first requests the ranking and draws when it arrives. Honour is held in several places, and the
 * two callbacks copy it in opposite directions: a ranking answer spreads the manager's value, an
 * honour change brings the game-wide value back into the manager.
 */
#include "client/game/view/arena/RuleView.h"

#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/data/ZRPVPRuleData.h"
#include "client/game/data/ZRPvpNewRuleData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/c/CColiseumRankInfo.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/comm/GraphicsNumber.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::arena {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::ZRPvpInfoManager;

void RuleView::init() {
    text_highestRanking->setText(getLangue("highest_Ranking"));
    text_rankAwards->setText(getLangue("current_Ranking_Award"));
    const auto n = com::langue::Langue::getLans("num_Digital");
    // The numerals come from one language entry split into a list. A list that is too short gives
    // an empty title instead of a read past its end.
    auto num = [&](std::size_t i) { return i < n.size() ? n[i] : std::string(); };
    text_rules->setText(getLangue("challenge_Rules"));
    text_rules_title_1->setText(num(0));
    text_rules_1->setText(getLangue("decide_he_Outcome"));
    text_rules_title_2->setText(num(1));
    text_rules_2->setText(getLangue("rank_Swap"));
    text_reward->setText(getLangue("award"));
    text_reward_title_1->setText(num(0));
    text_reward_1->setText(getLangue("fixed_Value"));
    text_reward_title_2->setText(num(1));
    text_reward_2->setText(getLangue("honor_Points"));
    text_reward_title_3->setText(num(2));
    text_reward_3->setText(getLangue("highest"));
    ZRFunctionManager::registerFunction(ZRGlobalDef::PVP_RANKS_LIST, {this, &RuleView::onRanks});
    ZRFunctionManager::registerFunction(ZRGlobalDef::PVP_REFRHES_HONOR, {this, &RuleView::onHonor});
}

void RuleView::show() {
    // A ranking already held by the manager is drawn without a request. With an empty one the
    // loader stays up until onRanks removes it, and the fields are filled there.
    if (ZRPvpInfoManager::instance()->rankList.empty()) {
        sendMessage(std::make_shared<net::data::c::CColiseumRankInfo>());
        com::utils::ShowLoader::add();
    } else {
        refresh();
    }
}

void RuleView::refresh() {
    const auto m = ZRPvpInfoManager::instance();
    auto band = data::ZRPvpNewRuleData::hash.getValue(m->pvpLv);
    // The band and reward rows are both looked up by pvpLv, and a level without a row leaves its
    // text empty.
    text_strongestKing->setText(band ? band->title1 : std::string());
    text_rankAwards_powe->setText(std::to_string(m->hornor));
    ArenaDialog::_hornor = m->hornor;
    managers::GameMgr::instance()->honor = m->hornor;
    auto reward = data::ZRPVPRuleData::hash.getValue(m->pvpLv);
    text_rankAwards_diamond->setText(reward ? std::to_string(reward->diamon) : std::string());
    // The place in digit pictures on the rank row; the digit builder draws one less than it is given.
    if (rankSprite) rankSprite->removeFromParent(true);
    // A place of 7 is passed as 8 and drawn as 7. The previous picture was removed just before, so
    // repeated refreshes do not stack digits.
    rankSprite = comm::GraphicsNumber::instance()->getNumber(m->rank + 1, "ui_paihangshuzi_");
    rankSprite->setName("rankSprite");
    // Centres the picture on the text field: a field at x 100 that is 80 wide puts a 40 wide
    // picture at 120.
    rankSprite->setPosition(text_rank->x() + (text_rank->width() - rankSprite->width()) / 2,
                            text_rank->y() + (text_rank->height() - rankSprite->height()) / 2);
    addChild(rankSprite);
}

void RuleView::onRanks(const std::vector<std::any>&) {
    com::utils::ShowLoader::remove();
    refresh();
}

void RuleView::onHonor(const std::vector<std::any>&) {
    const auto m = ZRPvpInfoManager::instance();
    // The game-wide honour is the newer value here, so it is copied to the manager before the text
    // is written from it.
    m->hornor = managers::GameMgr::instance()->honor;
    text_rankAwards_powe->setText(std::to_string(m->hornor));
}

void RuleView::dispose() {
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_RANKS_LIST, {this, &RuleView::onRanks});
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_REFRHES_HONOR, {this, &RuleView::onHonor});
    View::dispose();
}

}  // namespace game::view::arena
