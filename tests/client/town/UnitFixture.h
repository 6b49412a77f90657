/*
 * Puts the town tests on a headless stage with fixed language texts and empties the static tables
 * and singletons that the town code reads, so that one test's rows and heroes do not reach the
 * next. A test derives from the fixture, fills the unlock table through row and the heroes through
 * heroAt, and then calls the code it checks.
 */
#pragma once

#include "client/game/data/DisparkData.h"
#include "client/game/data/HeroData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/support/ClientStage.h"

namespace towntest {

inline const char* kTownPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="Open_Dispark_Tips" value="Clear stage *|Hero level *|Clear stage * and hero level *"/>
  <item id="functionWait" value="Coming soon"/>
  <item id="onOpen" value="Not open: "/>
  <item id="onPass" value="Already cleared"/>
  <item id="upgrade_no_vip" value="Needs VIP"/>
  <item id="star_rating_star_can_nightmareMode" value="Three stars first"/>
  <item id="enter_nightmare_mode_raids" value="Three stars before sweeping"/>
  <item id="chapter" value="Chapter *"/>
  <item id="TOWN_HOUSE_NAME" value="A|B|C|D|E|F|G|H|I|J|K"/>
</langue>)";

// The frame clock and stage of a headless app, the town's language texts, and clean unlock rows,
// progress and heroes.
class Unit : public clienttest::ClientStage<> {
protected:
    Unit() : ClientStage(kTownPack, Layers::None) {}
    void SetUp() override {
        ClientStage::SetUp();
        game::data::DisparkData::hash.clear();
        game::view::dispark::DisparkControl::dicDisplay.clear();
        game::view::dispark::DisparkControl::disparkList.clear();
        game::managers::HeroDataMgr::instance()->hash.clear();
        // Progress lives in a singleton that outlasts a test, so a value set by the previous test
        // has to be put back here.
        game::managers::GameMgr::instance()->tollgateID = 1;
        game::managers::GameMgr::instance()->vip = 0;
    }
    void TearDown() override {
        // The stage comes down first, while the rows and heroes are still in their tables.
        ClientStage::TearDown();
        game::data::DisparkData::hash.clear();
        game::managers::HeroDataMgr::instance()->hash.clear();
    }
    static std::shared_ptr<game::data::DisparkData> row(int id, unsigned point, unsigned level, int type = 0,
                                                        unsigned statue = 0) {
        // The table and the caller share one object, so a test can still change the row after this
        // call.
        auto r = std::make_shared<game::data::DisparkData>();
        r->id = id;
        r->point = point;
        r->level = level;
        r->type = type;
        r->statue = statue;
        r->tips = "function " + std::to_string(id);
        game::data::DisparkData::hash.put(id, r);
        return r;
    }
    static void heroAt(int level) {
        auto h = std::make_shared<game::data::HeroData>();
        // The id follows from the current size: the first hero gets 1, the next 2. The ids stay
        // unique as long as a test does not remove heroes between calls.
        h->id = static_cast<int>(game::managers::HeroDataMgr::instance()->hash.size()) + 1;
        h->level = level;
        game::managers::HeroDataMgr::instance()->hash.put(h->id, h);
    }
};

}  // namespace towntest
