#include "app/RegisteredViews.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/game/data/DisparkData.h"
#include "client/game/data/MainLineData.h"
#include "client/game/dialog/CommonDialogs.h"
#include "client/game/scene/GameLoadingScene.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/scene/StartupRoad.h"
#include "client/game/scene/StartupScene.h"
#include "client/game/utils/GmView.h"
#include "client/game/scene/UpdateGameScene.h"
#include "client/game/scene/world/MainMapDialog.h"
#include "client/game/view/arena/ArenaDemo.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/component/CommGoodsView.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/dispark/DisparkDialog.h"
#include "client/game/view/dispark/DisparkRender.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/game/view/login/ShowServerListDlg.h"
#include "client/game/view/login/UserLoginDlg.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "client/game/view/viewBase/MapWorldBase.h"
#include "engine/core/Error.h"

namespace app {
namespace {

template <class T>
RegisteredViews::Opener scene() {
    return
        [] { return engine::Ptr<engine::DisplayObject>(com::scene::SceneMgr::instance()->changeScene<T>()); };
}

template <class T>
RegisteredViews::Opener dialog() {
    return [] { return engine::Ptr<engine::DisplayObject>(com::dialog::DialogMgr::instance()->open<T>()); };
}

RegisteredViews::Opener dialogByName(const std::string& name) {
    return [name] {
        return engine::Ptr<engine::DisplayObject>(com::dialog::DialogMgr::instance()->openByName(name));
    };
}

// The counters of the top bar (team power, coins, diamonds, stamina) in a row on the panel layer.
engine::Ptr<engine::DisplayObject> currencyBar() {
    auto layer = com::dialog::DialogMgr::instance()->layer();
    if (!layer) return nullptr;
    auto bar = std::make_shared<engine::Sprite>();
    bar->setName("CurrencyBar");
    float x = 0;
    for (int type : {0, 1, 2, 7}) {
        auto counter = com::view::Clickable::create<game::view::component::CommGoodsView>(type);
        counter->setName("goods_" + std::to_string(type));
        counter->setX(x);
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
    auto map = com::dialog::DialogMgr::instance()->open<game::scene::world::MainMapDialog>();
    if (!map) return nullptr;
    std::shared_ptr<game::data::MainLineData> stage;
    for (const auto& chapter : game::data::MainLineData::mainList) {
        if (!chapter) continue;
        for (const auto& row : chapter->chapterScope)
            if (row && (!stage || (row->boss_type > 1 && stage->boss_type <= 1))) stage = row;
    }
    if (!stage) return nullptr;
    map->openStage(stage);
    return map->figthView;
}

// The unlock announcement with one line per unlock row (the dialog closes itself when it has none).
engine::Ptr<engine::DisplayObject> unlockPopup() {
    using game::view::dispark::DisparkControl;
    DisparkControl::disparkList.clear();
    for (const auto& key : game::data::DisparkData::hash.keys())
        if (auto row = game::data::DisparkData::hash.getValue(key); row && row->type == 0) {
            DisparkControl::disparkList.push_back(game::view::dispark::DisparkRender::make(row));
            break;
        }
    if (DisparkControl::disparkList.empty()) return nullptr;
    return com::dialog::DialogMgr::instance()->open<game::view::dispark::DisparkDialog>();
}

// A chapter map layout by its class name, alone on the panel layer at the origin.
RegisteredViews::Opener mapLayout(const std::string& className) {
    return [className]() -> engine::Ptr<engine::DisplayObject> {
        auto layer = com::dialog::DialogMgr::instance()->layer();
        if (!layer) return nullptr;
        auto layout = game::view::viewBase::MapWorldBase::create(className);
        if (layout) layer->addChild(layout);
        return layout;
    };
}

}  // namespace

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
    using game::view::arena::ArenaDemo;
    add("ArenaDialog", "dialog", ArenaDemo::ranking);
    add("ArenaReports", "dialog", ArenaDemo::reports);
    add("ArenaExchange", "dialog", ArenaDemo::exchange);
    add("ArenaRules", "dialog", ArenaDemo::rules);
    add("ArenaRoleDialog", "dialog", ArenaDemo::rivalCard);
    for (const std::string& name : game::view::viewBase::MapWorldBase::classNames())
        add(name, "component", mapLayout(name));
    // Every dialog the common dialogs and the town register by name (registering again changes nothing).
    game::dialog::CommonDialogs::install();
    game::scene::StartupRoad::install();
    for (const std::string& name : com::dialog::DialogMgr::registeredNames())
        if (!contains(name)) add(name, "dialog", dialogByName(name));
}

void RegisteredViews::add(const std::string& name, std::string kind, Opener open) {
    entries_[name] = Entry{std::move(kind), std::move(open)};
}

std::vector<std::string> RegisteredViews::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

const std::string& RegisteredViews::kind(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) throw engine::Error("no registered view '" + name + "'");
    return it->second.kind;
}

engine::Ptr<engine::DisplayObject> RegisteredViews::open(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) throw engine::Error("no registered view '" + name + "'");
    auto view = it->second.open();
    if (!view) throw engine::Error("view '" + name + "' did not open");
    return view;
}

}  // namespace app
