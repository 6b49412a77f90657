/*
 * Adds openers for a group of dialogs to the view registry; an opener runs only when its view is
 * asked for. Except for the shop, they go through offline(), which takes away the send hook and
 * lends sample orbs while the dialog opens. The orb and ranking openers then build replies by hand
 * and pass them through feed(). This happens inside the callback, while the hook is still off.
 */
#include "app/OrbShopDemo.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/mvc/Notification.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/Goods.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/s/SGetMagicOrbs.h"
#include "client/game/net/data/s/SLuck_rank.h"
#include "client/game/net/data/s/SLuck_rebate.h"
#include "client/game/net/data/s/SMagicOrbsState.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/luckyStar/LuckyRankDlg.h"
#include "client/game/view/luckyStar/StarData.h"
#include "client/game/view/magicShop/MagicOrbDia.h"
#include "client/game/view/magicShop/view/MagicObrGetView.h"

namespace app {
namespace {

namespace s = game::net::data::s;
using game::managers::GameMgr;

// Wraps the message in a notification named by its command number and calls the view's handler
// directly, so no other observer receives it.
void feed(com::mvc::IObserver& view, const std::shared_ptr<com::net::DataBase>& message) {
    com::mvc::Notification note(std::to_string(message->getCmd()), message);
    view.handleNotification(note);
}

// Runs `open` with no connection to send on, every function unlocked and some orbs owned.
engine::Ptr<engine::DisplayObject> offline(const std::function<engine::Ptr<engine::DisplayObject>()>& open) {
    auto send = com::view::ViewRuntime::sendData;
    com::view::ViewRuntime::sendData = nullptr;
    auto gm = GameMgr::instance();
    const auto tollgate = gm->tollgateID;
    // Only ever raised, so a player who is further on keeps the real progress while the view
    // opens.
    gm->tollgateID = std::max(gm->tollgateID, 100);
    // Functions already seen: no "new" marker to clear, so nothing is reported to a server.
    game::view::dispark::DisparkControl::instance()->changeStatues({{5, 2}, {11, 2}, {14, 2}, {18, 2}});
    // Remembers which ids were put in here. An id that was already owned is neither replaced nor
    // removed afterwards.
    std::vector<std::int32_t> added;
    int id = 900001;
    for (int type : {2004, 2001, 2001, 2002, 2005}) {
        auto row = game::data::Goods::goods.getValue(type);
        // A type absent from the goods table is skipped before it takes an id.
        if (!row) continue;
        auto orb = std::make_shared<game::data::WidgetData>(row.get());
        orb->id = id++;
        orb->level = type == 2005 ? 3 : 1;
        orb->exp = type == 2004 ? 120 : 0;
        orb->pile = 1;
        if (!game::data::WidgetData::hash.getValue(orb->id)) {
            game::data::WidgetData::hash.put(orb->id, orb);
            added.push_back(orb->id);
        }
    }
    auto view = open();
    // The orbs are needed only while the dialog is being opened and fed; they leave the table
    // before the caller gets the view.
    for (auto i : added) game::data::WidgetData::hash.remove(i);
    gm->tollgateID = tollgate;
    com::view::ViewRuntime::sendData = send;
    return view;
}

engine::Ptr<engine::DisplayObject> orbDraws() {
    return offline([] {
        auto dialog = std::dynamic_pointer_cast<com::dialog::TabDialog>(
            com::dialog::DialogMgr::instance()->openByName("MagicOrbDia", 0));
        // An empty result makes RegisteredViews::open() throw instead of showing nothing.
        if (!dialog) return engine::Ptr<engine::DisplayObject>();
        if (auto tab = std::dynamic_pointer_cast<game::view::magicShop::view::MagicObrGetView>(
                dialog->getPanel(0))) {
            auto states = std::make_shared<s::SMagicOrbsState>();
            // Levels 1 to 3 get state 1, levels 4 and 5 state 0, so both states are on display.
            for (int level = 1; level <= 5; ++level) {
                auto st = std::make_shared<game::net::data::vo::magicOrbsStateVO>();
                st->level = level;
                st->state = level <= 3 ? 1 : 0;
                states->magicOrbs.push_back(st);
            }
            feed(*tab, states);
            // The draws take ids 800001 to 800006, apart from the lent orbs, which start at
            // 900001.
            int id = 800001;
            for (int type : {2001, 2006, 2002, 2003, 2007, 2008}) {
                auto draw = std::make_shared<s::SGetMagicOrbs>();
                draw->code = 0;
                draw->id = id++;
                draw->type = type;
                feed(*tab, draw);
            }
        }
        return engine::Ptr<engine::DisplayObject>(dialog);
    });
}

engine::Ptr<engine::DisplayObject> wheel() {
    auto record = game::view::luckyStar::StarData::instance();
    record->isSend = true;
    record->values = 1500;
    GameMgr::instance()->star = std::max(GameMgr::instance()->star, 3);
    return offline([] { return com::dialog::DialogMgr::instance()->openByName("LuckyDlg"); });
}

engine::Ptr<engine::DisplayObject> rankings() {
    return offline([] {
        auto dialog = com::dialog::DialogMgr::instance()->open<game::view::luckyStar::LuckyRankDlg>();
        if (!dialog) return engine::Ptr<engine::DisplayObject>();
        dialog->addLists();
        auto rich = std::make_shared<s::SLuck_rank>();
        auto last = std::make_shared<s::SLuck_rebate>();
        const char* names[] = {"Aria", "Borin", "Cato", "Dana", "Elko", "Fenn"};
        for (int i = 0; i < 6; ++i) {
            auto r = std::make_shared<game::net::data::vo::LuckRank>();
            r->name = names[i];
            // Both figures fall from row to row: values from 60 to 15, sum from 4200 to 1200.
            r->values = 60 - 9 * i;
            r->sum = 4200 - 600 * i;
            rich->recent.push_back(r);
            auto w = std::make_shared<game::net::data::vo::RebateRank>();
            // The names run backwards here, so the two lists differ: Fenn leads this one and Aria
            // the other.
            w->name = names[5 - i];
            w->reward_id = i == 0 ? 3 : i == 1 ? 1 : i == 2 ? 2001 : 2;
            w->reward_num = i == 0 ? 1500 : i == 1 ? 5000 : i == 2 ? 1 : 50;
            last->recent.push_back(w);
        }
        feed(*dialog, rich);
        feed(*dialog, last);
        return engine::Ptr<engine::DisplayObject>(dialog);
    });
}

}  // namespace

void OrbShopDemo::add(RegisteredViews& views) {
    game::view::magicShop::MagicOrbDia::install();
    views.add("MagicOrbDia", "dialog", orbDraws);
    // The same dialog as above, opened with 1 instead of 0.
    views.add("MagicSwallowView", "dialog", [] {
        return offline([] { return com::dialog::DialogMgr::instance()->openByName("MagicOrbDia", 1); });
    });
    views.add("LuckyDlg", "dialog", wheel);
    views.add("LuckyRankDlg", "dialog", rankings);
    // Opened without offline(): the send hook stays as it is and no orbs are lent.
    views.add("ShopDlg", "dialog", [] { return com::dialog::DialogMgr::instance()->openByName("ShopDlg"); });
}

}  // namespace app
