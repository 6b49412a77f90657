/*
 * Shows strategy cards by tab and turns a tapped card into a jump to another dialog. Opening ends
 * in openTweenComplete, which selects the first tab; onTab then fills the list from StrategyData.
 * A tap reaches onPick, which looks up the card's name in jumpOf, tests the unlock id and opens
 * the screen through DialogMgr.
 */
#include "client/game/view/strategy/StrategyDlg.h"

#include <map>
#include <vector>

#include "client/com/dialog/DialogMgr.h"
#include "client/game/data/StrategyData.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/strategy/StrategyRender.h"
#include "engine/ui/ListCollection.h"
#include "engine/ui/ListLayout.h"

namespace game::view::strategy {

void StrategyDlg::install() {
    com::dialog::DialogMgr::registerDialog<StrategyDlg>("StrategyDlg");
}

// Matches the untranslated name of the row, not the text StrategyRender shows, so these strings
// must equal the table's names exactly. Two titles can share a screen yet differ in their unlock
// id: both 镶嵌宝珠 and 合成装备 open tab 1 of BlacksmithDialog, but test 17 and 15.
StrategyDlg::Jump StrategyDlg::jumpOf(const std::string& title) {
    using Tab = std::map<std::string, std::any>;
    if (title == "奖励") return {"AchievementDlg", {}, 0};
    if (title == "签到") return {"LoginRewardDlg", {}, 0};
    if (title == "邀请好友") return {"ActivityDlg", std::vector<int>{1, 1}, 0};
    if (title == "好友登录") return {"ActivityDlg", std::vector<int>{1, 2}, 0};
    if (title == "充值") return {"VipDlg", 1, 0};
    if (title == "强化装备") return {"BlacksmithDialog", Tab{{"tab", 0}}, 1};
    if (title == "进阶英雄") return {"HeroDialog", {}, 12};
    if (title == "镶嵌宝珠") return {"BlacksmithDialog", Tab{{"tab", 1}}, 17};
    if (title == "合成装备") return {"BlacksmithDialog", Tab{{"tab", 1}}, 15};
    return {};
}

StrategyDlg::StrategyDlg() {
    setName("StrategyDlg");
    enableTween = true;
    _closeButton = btn_close;
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledColumns;
    layout.setGap(7);
    layout.useSquareTiles = false;
    list_btn->setLayout(layout);
    list_btn->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    list_btn->setItemSize(viewBase::StrategyRenderBase::WIDTH, viewBase::StrategyRenderBase::HEIGHT);
    list_btn->setItemRendererFactory([] { return std::make_shared<StrategyRender>(); });
    setToCenter();
    clickBackroundClose();
}

void StrategyDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(tabMenu, engine::Event::CHANGE, delegate(&StrategyDlg::onTab));
    addViewListener(list_btn, "change", delegate(&StrategyDlg::onPick));
}

void StrategyDlg::openTweenComplete() {
    selectTab(0);
}

void StrategyDlg::selectTab(int index) {
    tabMenu->setSelectedIndex(index);
}

void StrategyDlg::onTab(engine::Event&) {
    const int index = tabMenu->selectedIndex();
    tab_ = index;
    const auto& rows = game::data::StrategyData::list;
    // The table counts tabs from 1, so index 0 reads key 1.
    if (!rows.containsKey(index + 1)) return;  // an empty tab keeps the cards shown
    const auto cards = rows.getValue(index + 1);
    if (cards.empty()) return;
    list_btn->setDataProvider(engine::ListCollection::of(cards));
}

void StrategyDlg::onPick(engine::Event&) {
    if (list_btn->selectedIndex() < 0) return;
    const auto item = list_btn->selectedItem();
    // The item is copied first because clearing the selection loses it. Should clearing raise
    // another change event, the check for a negative index ends that call.
    list_btn->setSelectedIndex(-1);  // cards never stay selected: every tap acts
    const auto* row = std::any_cast<std::shared_ptr<game::data::StrategyData>>(&item);
    if (!row || !*row) return;
    const Jump jump = jumpOf((*row)->name);
    if (jump.screen.empty()) return;
    // An id of 0 skips the test; a function that is not open ends the tap here.
    if (jump.unlock && !dispark::DisparkControl::instance()->isOpenHandler(jump.unlock)) return;
    com::dialog::DialogMgr::instance()->openByName(jump.screen, jump.parameter);
}

}  // namespace game::view::strategy
