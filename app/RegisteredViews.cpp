/*
 * Keeps a table from view name to a kind and an opener, and fills it with scenes, dialogs and
 * components that can each be shown alone. The constructor mostly stores closures; sample heroes,
 * items, chats and mails are written into the game's shared tables when an opener runs, and they
 * stay there for views opened later. An opener reports failure by returning null, which open()
 * turns into an error. The order of registration matters: a later add() under the same name
 * replaces the earlier one, and the dialogs known to DialogMgr only fill names still free.
 */
#include "app/RegisteredViews.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include "app/OrbShopDemo.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/DisparkData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/MercenaryData.h"
#include "client/game/data/SkillData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/dialog/CommonDialogs.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/managers/ZRMessageInfoManager.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/data/s/SRankList.h"
#include "client/game/net/data/s/SSweep.h"
#include "client/game/net/message/MailMessage.h"
#include "client/game/scene/BattleLoader.h"
#include "client/game/scene/GameLoadingScene.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/scene/StartupRoad.h"
#include "client/game/scene/StartupScene.h"
#include "client/game/scene/UpdateGameScene.h"
#include "client/game/scene/world/MainMapDialog.h"
#include "client/game/utils/GmView.h"
#include "client/game/view/arena/ArenaDemo.h"
#include "client/game/view/blacksmith/BlacksmithDialog.h"
#include "client/game/view/chat/ChatViews.h"
#include "client/game/view/chat/component/ZRChatMaxComponent.h"
#include "client/game/view/chat/component/ZRMessageHornComponent.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/comm/GetGoodsAwardEffectDia.h"
#include "client/game/view/comm/HeroInfoDialog.h"
#include "client/game/view/comm/HeroPriceDialog.h"
#include "client/game/view/comm/HeroSkillDialog.h"
#include "client/game/view/comm/SkillDesDialog.h"
#include "client/game/view/component/CommGoodsView.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/dispark/DisparkDialog.h"
#include "client/game/view/dispark/DisparkRender.h"
#include "client/game/view/email/EmailDlg.h"
#include "client/game/view/embattle/EmBattleDlg.h"
#include "client/game/view/heroHall/HeroDialog.h"
#include "client/game/view/heroHall/view/AdvanceView.h"
#include "client/game/view/heroHall/view/EquimentView.h"
#include "client/game/view/heroHall/view/ExperienceView.h"
#include "client/game/view/heroHall/view/HeroRisingStarView.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/game/view/login/ShowServerListDlg.h"
#include "client/game/view/login/UserLoginDlg.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "client/game/view/pack/PackDlg.h"
#include "client/game/view/rank/RankDlg.h"
#include "client/game/view/sweep/SweepDia.h"
#include "client/game/view/tavern/DestinyView.h"
#include "client/game/view/tavern/EngageView.h"
#include "client/game/view/tavern/ExtractView.h"
#include "client/game/view/viewBase/MapWorldBase.h"
#include "client/game/view/widget/BagEquipDlg.h"
#include "client/game/view/widget/EquipDlg.h"
#include "client/game/view/widget/EquipInfoDlg.h"
#include "client/game/view/widget/EquipSlot.h"
#include "client/game/view/widget/GetBestEquipDlg.h"
#include "client/game/view/widget/GoodsEquipOrForgeDlg.h"
#include "engine/core/Error.h"

namespace app {
namespace {

// The scene changes when the opener runs, not when it is registered. The result is converted to
// the base pointer so that scenes, dialogs and components share one opener type.
template <class T>
RegisteredViews::Opener scene() {
    return
        [] { return engine::Ptr<engine::DisplayObject>(com::scene::SceneMgr::instance()->changeScene<T>()); };
}

// For dialogs that open without arguments; those that need a hero, an item or a reply get an
// opener of their own.
template <class T>
RegisteredViews::Opener dialog() {
    return [] { return engine::Ptr<engine::DisplayObject>(com::dialog::DialogMgr::instance()->open<T>()); };
}

// The name is captured by value because the opener outlives the caller's string.
RegisteredViews::Opener dialogByName(const std::string& name) {
    return [name] {
        return engine::Ptr<engine::DisplayObject>(com::dialog::DialogMgr::instance()->openByName(name));
    };
}

// The counters of the top bar (team power, coins, diamonds, stamina) in a row on the panel layer.
engine::Ptr<engine::DisplayObject> currencyBar() {
    // Without a panel layer there is nowhere to put the bar; the null becomes an error in open().
    auto layer = com::dialog::DialogMgr::instance()->layer();
    if (!layer) return nullptr;
    auto bar = std::make_shared<engine::Sprite>();
    bar->setName("CurrencyBar");
    float x = 0;
    for (int type : {0, 1, 2, 7}) {
        // The type is also the suffix of the object's name, so the last counter is "goods_7", not
        // "goods_3".
        auto counter = com::view::Clickable::create<game::view::component::CommGoodsView>(type);
        counter->setName("goods_" + std::to_string(type));
        counter->setX(x);
        // Each counter starts 8 units after the end of the one before: if the first is 100 wide,
        // the second stands at 108.
        x += counter->width() + 8;
        bar->addChild(counter);
    }
    bar->setPosition(20, 10);
    layer->addChild(bar);
    return bar;
}

// The main-line map with the stage panel of the first boss stage open (the panel shows stars, enemies
// and loot).
engine::Ptr<engine::DisplayObject> stagePanel() {
    // The map comes first because the stage is opened in it and the panel returned at the end
    // belongs to it.
    auto map = com::dialog::DialogMgr::instance()->open<game::scene::world::MainMapDialog>();
    if (!map) return nullptr;
    std::shared_ptr<game::data::MainLineData> stage;
    for (const auto& chapter : game::data::MainLineData::mainList) {
        if (!chapter) continue;
        // Takes the first row there is, then exchanges it once for the first row with a boss_type
        // above 1. After that the second condition fails, so later bosses change nothing: boss
        // types 0, 1, 2, 3 give the third row. With no such row the first one stays.
        for (const auto& row : chapter->chapterScope)
            if (row && (!stage || (row->boss_type > 1 && stage->boss_type <= 1))) stage = row;
    }
    if (!stage) return nullptr;
    map->openStage(stage);
    // The result is the panel inside the map, not the map dialog itself.
    return map->figthView;
}

// Declared ahead because the formation below needs the hero before the function is defined.
std::shared_ptr<game::data::HeroData> demoHero();

// The formation before the first main-line stage, the demo hero placed.
engine::Ptr<engine::DisplayObject> formationDialog() {
    // Looks for the smallest id below 1000 without relying on the order of the keys: 1001, 3, 2
    // gives 2.
    std::shared_ptr<game::data::TollgateData> stage;
    for (const auto& id : game::data::TollgateData::hash.keys())
        if (auto row = game::data::TollgateData::hash.getValue(id);
            row && id < 1000 && (!stage || id < stage->id))
            stage = row;
    // The stage goes into the shared manager as well as into the dialog's arguments, and it does
    // so before the dialog opens.
    game::managers::GameMgr::instance()->tollgateData = stage;
    // Only a hero without a seat is placed; one that already has a seat keeps it.
    if (auto hero = demoHero(); hero && hero->seat == 0) hero->seat = 15;
    return com::dialog::DialogMgr::instance()->open<game::view::embattle::EmBattleDlg>(
        stage, {}, {}, com::dialog::Dialog::OPEN_MODE_NOTHING);
}

// Two runs of a sweep of the first chapter's first stage, each with the first two items of the table.
engine::Ptr<engine::DisplayObject> sweepResult() {
    auto answer = std::make_shared<game::net::data::s::SSweep>();
    auto types = game::data::Goods::goods.keys();
    // Sorted so that the items picked do not depend on the key order of the table.
    std::sort(types.begin(), types.end());
    for (int nth = 1; nth <= 2; ++nth) {
        auto run = std::make_shared<game::net::data::vo::sweepResultVOS>();
        run->nth = nth;
        // The second bound covers a goods table with fewer than two rows; with an empty table the
        // runs simply carry no items.
        for (std::size_t i = 0; i < 2 && i < types.size(); ++i) run->sweepResult.push_back(types[i]);
        if (!types.empty()) run->sweepResultExtra.push_back(types.back());
        answer->sweepResult.push_back(run);
    }
    std::shared_ptr<game::data::MainLineData> row;
    // Chapters without stages are passed over, and the search ends at the first one that has some.
    for (const auto& chapter : game::data::MainLineData::mainList)
        if (chapter && !chapter->chapterScope.empty()) {
            row = chapter->chapterScope.front();
            break;
        }
    // std::any gives a value back only under the exact type it was stored with. The answer is
    // therefore converted to a pointer to DataBase first; storing it as a pointer to SSweep would
    // make a cast to the base pointer fail.
    std::map<std::string, std::any> param{{"data", row},
                                          {"sweep", std::shared_ptr<com::net::DataBase>(answer)}};
    return com::dialog::DialogMgr::instance()->open<game::view::sweep::SweepDia>(param);
}

// The unlock announcement with one line per unlock row (the dialog closes itself when it has none).
engine::Ptr<engine::DisplayObject> unlockPopup() {
    using game::view::dispark::DisparkControl;
    // The list is shared and outlives the dialog, so it is emptied first; otherwise a second
    // opening would add its line to the old ones.
    DisparkControl::disparkList.clear();
    for (const auto& key : game::data::DisparkData::hash.keys())
        if (auto row = game::data::DisparkData::hash.getValue(key); row && row->type == 0) {
            // The loop ends after this row, so the dialog gets a single line, from the first row
            // of type 0 that the keys lead to.
            DisparkControl::disparkList.push_back(game::view::dispark::DisparkRender::make(row));
            break;
        }
    if (DisparkControl::disparkList.empty()) return nullptr;
    return com::dialog::DialogMgr::instance()->open<game::view::dispark::DisparkDialog>();
}

// The owned hero the hall's views show: the first owned one, else a level-5 hero of the first hero row
// put into the roster.
std::shared_ptr<game::data::HeroData> demoHero() {
    // Calling this repeatedly is fine: the hero made on the first call is found in the roster on
    // the next. The views therefore share one hero, and a change made for one, such as the seat
    // set for the formation, shows in the others.
    auto roster = game::managers::HeroDataMgr::instance();
    for (const auto& id : roster->hash.keys())
        if (auto h = roster->hash.getValue(id)) return h;
    for (const auto& type : game::data::HeroData::hero.keys()) {
        auto row = game::data::HeroData::hero.getValue(type);
        if (!row) continue;
        // A clone, so that the sample level, experience and quality are not written into the row
        // of the hero table.
        auto record = row->cloneAs<game::data::HeroData>();
        record->id = 1;
        record->type = type;
        record->level = 5;
        record->exp = 120;
        record->quality = std::max(1, record->quality);
        record->foster = 1;
        roster->create(*record);
        // Looked up again so that callers get the object the roster holds under id 1, not the
        // local record.
        return roster->hash.getValue(1);
    }
    // Reached when neither the roster nor the hero table has an entry. Openers that read the
    // hero's fields test for null first.
    return nullptr;
}

// A few owned items for the smithy and the bag (a strengthened weapon, stones, gems), with the smithy
// unlocked by progress.
void demoBag() {
    auto gm = game::managers::GameMgr::instance();
    // Progress and bag sizes are only raised: progress 5 becomes 12, while 30 stays 30.
    gm->tollgateID = std::max(gm->tollgateID, 12);
    // Seen before: no "new" markers, so nothing to report to a server that is not there.
    for (int id : {1, 17})
        if (auto row = game::data::DisparkData::hash.getValue(id)) row->statue = 2;
    gm->bagequ = std::max(gm->bagequ, 14);
    gm->bagprop = std::max(gm->bagprop, 14);
    gm->bagmat = std::max(gm->bagmat, 14);
    // Items are added only to an empty table. The smithy and the bag both call this, so whichever
    // opens first fills it and the other finds the same items. The raised limits above are applied
    // on every call.
    if (!game::data::WidgetData::hash.keys().empty()) return;
    int id = 9000;
    // Holds the counter by reference so that ids run on from call to call, starting at 9001. A
    // type missing from the goods table returns before the increment and uses up no id.
    auto own = [&id](int type, int pile, int level) {
        auto row = game::data::Goods::goods.getValue(type);
        if (!row) return;
        auto w = std::make_shared<game::data::WidgetData>(row.get());
        w->id = ++id;
        w->pile = pile;
        w->level = level;
        // Only items of tab 5 get sockets; the others keep what the constructor gave them.
        if (w->tab == 5) w->socketsNum = 2;
        game::data::WidgetData::hash.put(w->id, w);
    };
    // The arguments are type, pile and level: this one is a level-3 item with pile 0, while 10001
    // below is a pile of four at level 0.
    own(100012, 0, 3);
    own(100022, 0, 0);
    own(100122, 0, 5);
    own(10001, 4, 0);
    own(10003, 2, 0);
    own(2001, 3, 2);
}

// One tab panel of the hero hall alone on the panel layer, showing the demo hero.
template <class Panel>
RegisteredViews::Opener heroPanel() {
    // Every opening creates a new panel, which is already on the layer when updata() hands it the
    // hero.
    return []() -> engine::Ptr<engine::DisplayObject> {
        auto layer = com::dialog::DialogMgr::instance()->layer();
        if (!layer) return nullptr;
        auto panel = com::view::Clickable::create<Panel>();
        layer->addChild(panel);
        panel->updata(demoHero());
        return panel;
    };
}

// A chapter map layout by its class name, alone on the panel layer at the origin.
RegisteredViews::Opener mapLayout(const std::string& className) {
    return [className]() -> engine::Ptr<engine::DisplayObject> {
        auto layer = com::dialog::DialogMgr::instance()->layer();
        if (!layer) return nullptr;
        auto layout = game::view::viewBase::MapWorldBase::create(className);
        // An unknown layout adds nothing to the layer, and the null goes on to open(), which
        // reports it.
        if (layout) layer->addChild(layout);
        return layout;
    };
}

// A tavern tab alone on the panel layer, filled from the demo tables as a server reply would fill it.
template <class Panel>
RegisteredViews::Opener tavernPanel(std::function<void(Panel&)> fill) {
    // The opener keeps its own copy of the fill function, so it can be run again for each new
    // panel after tavernPanels() has returned.
    return [fill]() -> engine::Ptr<engine::DisplayObject> {
        auto layer = com::dialog::DialogMgr::instance()->layer();
        if (!layer) return nullptr;
        auto panel = com::view::Clickable::create<Panel>();
        layer->addChild(panel);
        fill(*panel);
        return panel;
    };
}

void tavernPanels(RegisteredViews& views) {
    using namespace game::view::tavern;
    // Read once, when the views are registered, and copied into the two openers that use it. The
    // mercenary rows below are read anew at each opening.
    const auto heroes = game::data::HeroData::hero.values();
    views.add("ExtractView", "component", tavernPanel<ExtractView>([heroes](ExtractView& v) {
                  auto state = TavernData::instance();
                  // The tavern state is shared, so the list is emptied before it is filled;
                  // opening the view twice still shows at most three heroes.
                  state->heroList.clear();
                  for (std::size_t i = 0; i < 3 && i < heroes.size(); ++i) {
                      auto o = std::make_shared<game::net::data::vo::TavernHeroVo>();
                      // Ids count from 1 and stars from 0, so the three heroes have ids 1, 2, 3
                      // and stars 0, 1, 2.
                      o->id = static_cast<int>(i) + 1;
                      o->type = heroes[i]->type;
                      o->quality = std::max(1, heroes[i]->quality);
                      // Quality and rarity are lifted to at least 1 in the reply object only; the
                      // table row keeps its values.
                      o->ravity = std::max(1, heroes[i]->rarity);
                      o->star = static_cast<int>(i);
                      state->heroList.push_back(o);
                  }
                  v.updata();
              }));
    views.add("EngageView", "component", tavernPanel<EngageView>([](EngageView& v) {
                  std::vector<TavernData::Mercenary> list;
                  for (const auto& row : game::data::MercenaryData::hash.values()) {
                      auto m = std::make_shared<game::net::data::vo::GateHero>();
                      m->id = row->id;
                      // The size before the insertion serves as the row number, so the states go
                      // 0, 1, 2, 0 and so on, and three rows are enough to show each of them.
                      m->state = static_cast<int>(list.size() % 3);
                      list.push_back(m);
                  }
                  // The list goes both into the shared state and into the view, so the two agree
                  // on what is shown.
                  TavernData::instance()->MercenaryList = list;
                  v.list()->updateMercenaryList(list);
                  // Index 0 exists only if there is a row to select.
                  if (!list.empty()) v.list()->setSelectedIndex(0);
              }));
    views.add("DestinyView", "component", tavernPanel<DestinyView>([heroes](DestinyView& v) {
                  auto state = TavernData::instance();
                  state->heroSoulVector.clear();
                  for (std::size_t i = 0; i < 8 && i < heroes.size(); ++i) {
                      auto s = std::make_shared<game::net::data::vo::heroSoulList>();
                      // Positions count from 1 while the loop counts from 0: the third soul has i
                      // = 2, position 3, and is the one given type 1.
                      s->pos = static_cast<int>(i) + 1;
                      s->id = heroes[i]->type;
                      s->type = i == 2 ? 1 : 0;
                      state->heroSoulVector.push_back(s);
                  }
                  // Set before updata(), like the souls, so that the refresh finds the whole state
                  // in place.
                  state->leftTimes = 3;
                  v.updata();
              }));
}

// A few chat lines in the store, as the server pushes them.
void chatLines() {
    game::view::chat::ChatViews::install();
    auto store = game::managers::ZRMessageInfoManager::instance();
    // A store that already holds messages is left alone. The chat and the horn view both come
    // through here, and the lines must not appear twice.
    if (!store->getValues().empty()) return;
    // The columns are type, sender id, name, content and the number that goes into attr. Amy's two
    // lines share id 11, so they count as one sender.
    const std::tuple<int, int, const char*, const char*, int> lines[] = {
        {1, 11, "Amy", "Anyone up for the arena tonight?", 0},
        {1, 12, "Bob", "<b>markup</b> shows as typed", 3},
        {2, 13, "Cid", "Selling a [{equ,10001}] cheap!", 1},
        {1, 11, "Amy",
         "A long line that goes on and on until it no longer fits into one row of the chat and wraps.", 0},
    };
    // The horn hook is emptied while the lines are stored and put back afterwards, so that storing
    // the type 2 line cannot set it off. The marquee view opens the horn itself.
    auto keepHorn = game::managers::ZRMessageInfoManager::openHorn;
    game::managers::ZRMessageInfoManager::openHorn = {};
    for (const auto& [type, id, name, content, vip] : lines) {
        game::net::data::s::SChat m;
        m.type = type;
        m.id = id;
        m.name = name;
        m.content = content;
        m.attr = vip;
        store->onChat(m);
    }
    game::managers::ZRMessageInfoManager::openHorn = keepHorn;
}

// The full chat over the world channel.
engine::Ptr<engine::DisplayObject> chatDialog() {
    chatLines();
    return com::dialog::DialogMgr::instance()->open<game::view::chat::component::ZRChatMaxComponent>();
}

// The horn marquee with one line scrolling in.
engine::Ptr<engine::DisplayObject> hornMarquee() {
    chatLines();
    // Of the sample lines only Cid's has type 2. If the store was filled earlier by something
    // else, there may be none, and the view then fails to open.
    auto lines = game::managers::ZRMessageInfoManager::getTypeMessages(2);
    if (lines.empty()) return nullptr;
    using game::view::chat::component::ZRMessageHornComponent;
    // Shows the last message of the list; notice() then gives the object that is returned as the
    // view.
    ZRMessageHornComponent::open(*lines.back());
    return ZRMessageHornComponent::notice();
}

// The mailbox with a system mail holding coins and an item, and a player's mail without attachments.
engine::Ptr<engine::DisplayObject> mailDialog() {
    using game::net::message::MailData;
    using game::net::message::MailMessage;
    game::view::chat::ChatViews::install();
    // The mailbox is shared, so earlier mails are dropped and each opening starts from the same
    // two.
    MailMessage::emails.clear();
    MailData gift;
    gift.id = 1;
    gift.from = "@";
    gift.content = "Welcome! Here is a little something to start with.";
    gift.time = 7 * 86400;
    gift.getTime = MailMessage::now();
    // Two attachments: 1000 of type 1, and three of item 10001, which is also among the demo bag's
    // items.
    gift.items = {{1, 1000, 0}, {10001, 3, 0}};
    MailData note;
    note.id = 2;
    note.from = "Amy";
    note.content = "See you in the arena <b>tonight</b>!";
    note.time = 5400;
    // Takes the first mail's time instead of asking the clock again, so both mails have exactly
    // the same moment as their base.
    note.getTime = gift.getTime;
    note.isRead = true;
    MailMessage::emails = {gift, note};
    // The flag and the list are both set before the dialog is created, so it finds them when it
    // first looks.
    MailMessage::isGetServerData = true;
    return com::dialog::DialogMgr::instance()->open<game::view::email::EmailDlg>();
}

// The honour ranking with five players; the player is not among them.
engine::Ptr<engine::DisplayObject> rankDialog() {
    game::view::chat::ChatViews::install();
    // The demo answers the dialog's request itself.
    auto send = std::exchange(com::view::ViewRuntime::sendData, {});
    auto dlg = com::dialog::DialogMgr::instance()->open<game::view::rank::RankDlg>();
    // Put back before the null test, so that the early return also leaves the hook restored.
    com::view::ViewRuntime::sendData = std::move(send);
    if (!dlg) return nullptr;
    game::net::data::s::SRankList reply;
    reply.type = game::view::rank::RankDlg::RANK_PVP;
    const char* names[] = {"Amy", "Bob", "Cid", "Dee", "Eve"};
    for (int i = 0; i < 5; ++i) {
        auto r = std::make_shared<game::net::data::vo::RankInfo>();
        // Ranks run from 1 to 5 while attr falls by 700 a place, from 5000 to 2200, so the order
        // and the figures agree. The ids are 100 to 104.
        r->index = i + 1;
        r->attr = 5000 - 700 * i;
        r->id = 100 + i;
        r->name = names[i];
        r->picture = i % 2;
        reply.ranks.push_back(r);
    }
    // The reply is handed straight to the dialog, which must exist by then; that is why the list
    // is built after the opening.
    dlg->onReply(reply);
    return dlg;
}

}  // namespace

// Views with openers of their own are registered first and the generic openers last. Building the
// object also runs several install() calls, so it touches shared registries and not just its own
// table.
RegisteredViews::RegisteredViews() {
    using namespace game::scene;
    using namespace game::view::login;
    add("LoginLoadingScene", "scene", scene<LoginLoadingScene>());
    add("LoginScene", "scene", scene<LoginScene>());
    add("GameLoadingScene", "scene", scene<GameLoadingScene>());
    add("StartupScene", "scene", scene<StartupScene>());
    add("UpdateGameScene", "scene", scene<UpdateGameScene>());
    add("CityFace", "scene", scene<game::view::city::CityFace>());
    add("SelectServerDlg", "dialog", dialog<SelectServerDlg>());
    add("ShowServerListDlg", "dialog", dialog<ShowServerListDlg>());
    add("UserLoginDlg", "dialog", dialog<UserLoginDlg>());
    add("UserRegisterDlg", "dialog", dialog<UserRegisterDlg>());
    add("GmView", "dialog", dialog<game::utils::GmView>());
    add("CurrencyBar", "component", currencyBar);
    add("MainMapFigthView", "component", stagePanel);
    add("DisparkDialog", "dialog", unlockPopup);
    add("EmBattleDlg", "dialog", formationDialog);
    add("SweepDia", "dialog", sweepResult);
    {
        using namespace game::view::heroHall::view;
        add("EquimentView", "component", heroPanel<EquimentView>());
        add("AdvanceView", "component", heroPanel<AdvanceView>());
        add("HeroRisingStarView", "component", heroPanel<HeroRisingStarView>());
        add("ExperienceView", "component", heroPanel<ExperienceView>());
        add("HeroDialog", "dialog", [] {
            // Called for its effect: the roster has a hero before the hall opens. The return value
            // is not needed.
            demoHero();
            return engine::Ptr<engine::DisplayObject>(
                com::dialog::DialogMgr::instance()->open<game::view::heroHall::HeroDialog>());
        });
        add("HeroPriceDialog", "dialog", [] {
            return engine::Ptr<engine::DisplayObject>(
                com::dialog::DialogMgr::instance()->open<game::view::comm::HeroPriceDialog>(demoHero()));
        });
        // The item-slot dialogs over the demo hero's weapon seat: the first weapon row as its worn
        // item, and the seat empty.
        add("EquipDlg", "dialog", []() -> engine::Ptr<engine::DisplayObject> {
            auto hero = demoHero();
            if (!hero) return nullptr;
            auto seat = hero->getHeroCurrEquipList().front();
            for (const auto& type : game::data::Goods::goods.keys())
                if (auto row = game::data::Goods::goods.getValue(type);
                    row && row->tab == 5 && row->seat == 1) {
                    // The item is built from the table row and given to the dialog only; it does
                    // not enter the table of owned items, so the bag views do not see it.
                    auto item = std::make_shared<game::data::WidgetData>(row.get());
                    item->id = 1;
                    item->seat = 1;
                    item->socketsNum = 2;
                    return com::dialog::DialogMgr::instance()->open<game::view::widget::EquipDlg>(
                        game::view::widget::EquipSlot{item, hero});
                }
            return nullptr;
        });
        add("BagEquipDlg", "dialog", []() -> engine::Ptr<engine::DisplayObject> {
            auto hero = demoHero();
            if (!hero) return nullptr;
            return com::dialog::DialogMgr::instance()->open<game::view::widget::BagEquipDlg>(
                game::view::widget::EquipSlot{hero->getHeroCurrEquipList().front(), hero});
        });
        add("HeroInfoDialog", "dialog", [] {
            return engine::Ptr<engine::DisplayObject>(
                com::dialog::DialogMgr::instance()->open<game::view::comm::HeroInfoDialog>(demoHero()));
        });
        add("HeroSkillDialog", "dialog", [] {
            return engine::Ptr<engine::DisplayObject>(
                com::dialog::DialogMgr::instance()->open<game::view::comm::HeroSkillDialog>(demoHero()));
        });
        add("SkillDesDialog", "dialog", []() -> engine::Ptr<engine::DisplayObject> {
            auto hero = demoHero();
            if (!hero) return nullptr;
            return com::dialog::DialogMgr::instance()->open<game::view::comm::SkillDesDialog>(
                // Held where the hero hall shows its skills.
                game::view::comm::SkillDesDialog::Param{game::data::SkillData::getSkill(hero->skill1),
                                                        {460, 250}});
        });
        // The reveal of a dismissal's refund.
        add("GetGoodsAwardEffectDia", "dialog", []() -> engine::Ptr<engine::DisplayObject> {
            auto hero = demoHero();
            if (!hero) return nullptr;
            game::view::comm::GetGoodsAwardEffectDia::AwardEffectParam reveal;
            // The icons are worked out from the hero itself, hence the null test before the
            // dereference.
            reveal.vector = game::view::heroHall::HeroDialog::refundIcons(*hero);
            return com::dialog::DialogMgr::instance()->open<game::view::comm::GetGoodsAwardEffectDia>(reveal);
        });
        add("EquipInfoDlg", "dialog", []() -> engine::Ptr<engine::DisplayObject> {
            // Any row of tab 5 will do, whatever its seat, unlike the search for EquipDlg, which
            // also asks for seat 1.
            for (const auto& type : game::data::Goods::goods.keys())
                if (auto row = game::data::Goods::goods.getValue(type); row && row->tab == 5)
                    return com::dialog::DialogMgr::instance()->open<game::view::widget::EquipInfoDlg>(
                        game::view::widget::EquipInfoDlg::lookOnly(*row));
            return nullptr;
        });
        add("GetBestEquipDlg", "dialog", []() -> engine::Ptr<engine::DisplayObject> {
            return com::dialog::DialogMgr::instance()->open<game::view::widget::GetBestEquipDlg>(
                std::map<std::string, std::any>{{"level", 5}, {"type", 1}});
        });
        add("GoodsEquipOrForgeDlg", "dialog", []() -> engine::Ptr<engine::DisplayObject> {
            auto hero = demoHero();
            if (!hero) return nullptr;
            return com::dialog::DialogMgr::instance()->open<game::view::widget::GoodsEquipOrForgeDlg>(hero);
        });
    }
    tavernPanels(*this);
    add("ZRChatMaxComponent", "dialog", chatDialog);
    game::view::chat::ChatViews::install();
    add("ZRMessageHornComponent", "component", hornMarquee);
    add("EmailDlg", "dialog", mailDialog);
    add("RankDlg", "dialog", rankDialog);
    using game::view::arena::ArenaDemo;
    add("ArenaDialog", "dialog", ArenaDemo::ranking);
    add("ArenaReports", "dialog", ArenaDemo::reports);
    add("ArenaExchange", "dialog", ArenaDemo::exchange);
    add("ArenaRules", "dialog", ArenaDemo::rules);
    add("ArenaRoleDialog", "dialog", ArenaDemo::rivalCard);
    add("BlacksmithDialog", "dialog", [] {
        // The items must be there before the dialog opens, so the bag is filled on opening and not
        // at registration.
        demoBag();
        return engine::Ptr<engine::DisplayObject>(
            com::dialog::DialogMgr::instance()->open<game::view::blacksmith::BlacksmithDialog>());
    });
    // The lose dialog after a chapter-1 stage, with its hints.
    add("LostView", "dialog", [] {
        game::scene::BattleLoader::install();
        return std::static_pointer_cast<engine::DisplayObject>(
            com::dialog::DialogMgr::instance()->openByName("LostView", std::int32_t{2}));
    });
    add("PackDlg", "dialog", [] {
        demoBag();
        return engine::Ptr<engine::DisplayObject>(
            com::dialog::DialogMgr::instance()->open<game::view::pack::PackDlg>(0));
    });
    // Each layout is registered under its class name, which is also what its opener passes to
    // create().
    for (const std::string& name : game::view::viewBase::MapWorldBase::classNames())
        add(name, "component", mapLayout(name));
    // Every dialog the common dialogs and the town register by name (registering again changes nothing).
    game::dialog::CommonDialogs::install();
    game::scene::StartupRoad::install();
    // Comes before the loop below, so that the openers with sample data hold their names by the
    // time the plain ones are considered.
    OrbShopDemo::add(*this);
    // Without the test, add() would replace an opener that prepares data with one that merely
    // opens the dialog by name.
    for (const std::string& name : com::dialog::DialogMgr::registeredNames())
        if (!contains(name)) add(name, "dialog", dialogByName(name));
}

// Assigning through the key makes the last registration win; there is no error for a name used
// twice.
void RegisteredViews::add(const std::string& name, std::string kind, Opener open) {
    entries_[name] = Entry{std::move(kind), std::move(open)};
}

std::vector<std::string> RegisteredViews::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

// The reference points into the table: it must not outlive this object, and a later add() under
// the same name changes the text behind it.
const std::string& RegisteredViews::kind(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) throw engine::Error("no registered view '" + name + "'");
    return it->second.kind;
}

// Throws both for an unknown name and for an opener that returns null, so a caller that gets a
// result has a view. Data an opener prepared before failing stays in place.
engine::Ptr<engine::DisplayObject> RegisteredViews::open(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) throw engine::Error("no registered view '" + name + "'");
    auto view = it->second.open();
    if (!view) throw engine::Error("view '" + name + "' did not open");
    return view;
}

}  // namespace app
