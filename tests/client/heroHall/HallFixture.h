/*
 * Prepares the data and the stage that the hero hall tests share. The data bundle is decoded once
 * per test suite into static tables, while roster, bag and player values are set again before each
 * test. Tests then add what they need through owned and item, which write to the same shared
 * stores that the views read. Without a built bundle the tests are skipped.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "client/com/dialog/DialogMgr.h"
#include "client/game/data/DataDecompress.h"
#include "client/game/data/DisparkData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/support/ClientStage.h"

namespace halltest {

// The text of a view's named text field.
inline std::string textOfField(const com::view::Clickable& v, const std::string& field) {
    // The cast gives null for a missing field and for one that isn't a text field; both return the
    // placeholder, so a comparison fails with the field's name in its message.
    auto t = std::dynamic_pointer_cast<engine::TextField>(v.getField(field));
    return t ? t->text() : "<no field " + field + ">";
}

// The demo language pack as it ships.
inline const char* demoPack() {
    // Static, so the file is read once and the returned pointer stays valid after the call.
    static const std::string text = [] {
        std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "content/demo/other/languagepack.xml");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return text.c_str();
}

// The stage with its layers, the demo texts and the demo tables (the built data bundle), an empty roster
// and bag, and every hall tab unlocked by progress.
class Hall : public clienttest::ClientStage<> {
protected:
    Hall() : ClientStage(demoPack()) {}

    static void SetUpTestSuite() {
        const auto bundle = std::filesystem::path(GAME_BINARY_DIR) / "assets/data/data_google_en_2_0_9.dat";
        std::ifstream in(bundle, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        // A missing or empty bundle leaves loaded_ false, which SetUp turns into a skip.
        if (bytes.empty()) return;
        game::data::DataDecompress::ShopDataType = "diamond_shop";
        auto reader = game::data::DataDecompress::instance();
        // Set before decompress; it answers every key with an empty string.
        reader->langue = [](std::string_view) { return std::string(); };
        reader->decompress(engine::ByteArray(bytes));
        loaded_ = true;
    }
    static void TearDownTestSuite() { game::data::DataDecompress::resetTables(); }

    void SetUp() override {
        // The skip returns from this function only, so a derived SetUp must check loaded_ itself
        // before it goes on.
        if (!loaded_) GTEST_SKIP() << "demo data bundle not built";
        ClientStage::SetUp();
        auto roster = game::managers::HeroDataMgr::instance();
        roster->hash.clear();
        roster->map.clear();
        game::data::WidgetData::hash.clear();
        game::view::dispark::DisparkControl::dicDisplay.clear();
        auto gm = game::managers::GameMgr::instance();
        gm->tollgateID = 50;
        gm->coin = 10000;
        gm->diamond = 500;
        // With three heroes the list pads to 8 cells, and the next slot to buy is number 9.
        gm->hero_gridCount = 8;
    }
    void TearDown() override {
        // GoogleTest runs TearDown after a skipped SetUp too, and then the base stage was never
        // set up.
        if (!loaded_) return;
        ClientStage::TearDown();
        game::managers::HeroDataMgr::instance()->hash.clear();
        game::managers::HeroDataMgr::instance()->map.clear();
        game::data::WidgetData::hash.clear();
    }

    // An owned hero of a hero-table type with its base record.
    static std::shared_ptr<game::data::HeroData> owned(int id, int type, int level = 1, int quality = 1,
                                                       int foster = 0) {
        auto row = game::data::HeroData::hero.getValue(type);
        // The row is cloned, so the values set below don't reach the table; a type without a row
        // starts from a blank record.
        auto record = row ? row->cloneAs<game::data::HeroData>() : std::make_shared<game::data::HeroData>();
        record->id = id;
        record->type = type;
        record->level = level;
        record->quality = quality;
        record->foster = foster;
        // The same base stats for every type, whatever its row holds.
        record->hp = 1000;
        record->attack = 100;
        record->defend = 40;
        game::managers::HeroDataMgr::instance()->create(*record);
        // Hands back the roster's entry, so a test that changes it, for example its seat, changes
        // the hero the views show.
        return game::managers::HeroDataMgr::instance()->hash.getValue(id);
    }
    // An owned item of an item-table type.
    static std::shared_ptr<game::data::WidgetData> item(int id, int type, int pile = 1, int wearer = 0) {
        auto w = std::make_shared<game::data::WidgetData>(game::data::Goods::goods.getValue(type).get());
        w->id = id;
        w->pile = pile;
        w->equip = wearer;
        // Keyed by id, not type: two stacks of one material need two ids, as 900 and 901 with a
        // pile of 2 each make 4.
        game::data::WidgetData::hash.put(id, w);
        return w;
    }

    inline static bool loaded_ = false;
};

}  // namespace halltest
