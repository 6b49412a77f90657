#include "app/RegisteredViews.h"

#include <algorithm>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/game/data/DisparkData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/SkillData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/dialog/CommonDialogs.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/scene/GameLoadingScene.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/scene/StartupRoad.h"
#include "client/game/scene/StartupScene.h"
#include "client/game/scene/UpdateGameScene.h"
#include "client/game/scene/world/MainMapDialog.h"
#include "client/game/utils/GmView.h"
#include "client/game/view/blacksmith/BlacksmithDialog.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/comm/HeroInfoDialog.h"
#include "client/game/view/comm/HeroPriceDialog.h"
#include "client/game/view/comm/SkillDesDialog.h"
#include "client/game/view/component/CommGoodsView.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/dispark/DisparkDialog.h"
#include "client/game/view/dispark/DisparkRender.h"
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
#include "client/game/view/viewBase/MapWorldBase.h"
#include "client/game/view/widget/BagEquipDlg.h"
#include "client/game/view/widget/EquipDlg.h"
#include "client/game/view/widget/EquipInfoDlg.h"
#include "client/game/view/widget/EquipSlot.h"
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

// The owned hero the hall's views show: the first owned one, else a level-5 hero of the first hero row
// put into the roster.
std::shared_ptr<game::data::HeroData> demoHero() {
    auto roster = game::managers::HeroDataMgr::instance();
    for (const auto& id : roster->hash.keys())
        if (auto h = roster->hash.getValue(id)) return h;
    for (const auto& type : game::data::HeroData::hero.keys()) {
        auto row = game::data::HeroData::hero.getValue(type);
        if (!row) continue;
        auto record = row->cloneAs<game::data::HeroData>();
        record->id = 1;
        record->type = type;
        record->level = 5;
        record->exp = 120;
        record->quality = std::max(1, record->quality);
        record->foster = 1;
        roster->create(*record);
        return roster->hash.getValue(1);
    }
    return nullptr;
}

// A few owned items for the smithy and the bag (a strengthened weapon, stones, gems), with the smithy
// unlocked by progress.
void demoBag() {
    auto gm = game::managers::GameMgr::instance();
    gm->tollgateID = std::max(gm->tollgateID, 12);
    // Seen before: no "new" markers, so nothing to report to a server that is not there.
    for (int id : {1, 17})
        if (auto row = game::data::DisparkData::hash.getValue(id)) row->statue = 2;
    gm->bagequ = std::max(gm->bagequ, 14);
    gm->bagprop = std::max(gm->bagprop, 14);
    gm->bagmat = std::max(gm->bagmat, 14);
    if (!game::data::WidgetData::hash.keys().empty()) return;
    int id = 9000;
    auto own = [&id](int type, int pile, int level) {
        auto row = game::data::Goods::goods.getValue(type);
        if (!row) return;
        auto w = std::make_shared<game::data::WidgetData>(row.get());
        w->id = ++id;
        w->pile = pile;
        w->level = level;
        if (w->tab == 5) w->socketsNum = 2;
        game::data::WidgetData::hash.put(w->id, w);
    };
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
    {
        using namespace game::view::heroHall::view;
        add("EquimentView", "component", heroPanel<EquimentView>());
        add("AdvanceView", "component", heroPanel<AdvanceView>());
        add("HeroRisingStarView", "component", heroPanel<HeroRisingStarView>());
        add("ExperienceView", "component", heroPanel<ExperienceView>());
        add("HeroDialog", "dialog", [] {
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
        add("SkillDesDialog", "dialog", []() -> engine::Ptr<engine::DisplayObject> {
            auto hero = demoHero();
            if (!hero) return nullptr;
            return com::dialog::DialogMgr::instance()->open<game::view::comm::SkillDesDialog>(
                game::view::comm::SkillDesDialog::Param{game::data::SkillData::getSkill(hero->skill1),
                                                        {460, 100}});
        });
        add("EquipInfoDlg", "dialog", []() -> engine::Ptr<engine::DisplayObject> {
            for (const auto& type : game::data::Goods::goods.keys())
                if (auto row = game::data::Goods::goods.getValue(type); row && row->tab == 5)
                    return com::dialog::DialogMgr::instance()->open<game::view::widget::EquipInfoDlg>(
                        game::view::widget::EquipInfoDlg::lookOnly(*row));
            return nullptr;
        });
    }
    add("BlacksmithDialog", "dialog", [] {
        demoBag();
        return engine::Ptr<engine::DisplayObject>(
            com::dialog::DialogMgr::instance()->open<game::view::blacksmith::BlacksmithDialog>());
    });
    add("PackDlg", "dialog", [] {
        demoBag();
        return engine::Ptr<engine::DisplayObject>(
            com::dialog::DialogMgr::instance()->open<game::view::pack::PackDlg>(0));
    });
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
