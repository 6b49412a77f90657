/*
 * Checks the countdown record, the digit row, the texture-name rules and the item icon by the
 * text, positions and object identity they leave behind. Countdown tests set a time, bind two text
 * fields and move time on with advance(), so a result follows from the seconds added up so far.
 * The record registry and the goods table are static and outlive a test, so the tests that fill
 * them clear them before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "client/game/base/BaseIcon.h"
#include "client/game/base/NumberDisplay.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/view/data/Data.h"
#include "client/game/view/data/FbData.h"

namespace widgets_test {
namespace {

using game::base::BaseIcon;
using game::base::NumberDisplay;
using game::common::Res;
using game::view::data::Data;

engine::Ptr<engine::TextField> field() {
    return engine::TextField::create(com::view::ViewRuntime::fonts(), 100, 30, "", {});
}

// Remaining time is cut to whole seconds before it is written: 121 s reads 0:2:01, and half a
// second later 120.5 s reads 0:2:00. The cost expectations pin both sides of its step between 121
// and 120.
TEST_F(Widgets, CountdownWritesHoursMinutesSecondsAndTheCost) {
    auto record = std::make_shared<Data>();
    auto time = field(), cost = field();
    record->setTime(121);
    record->cdTime(time, cost);
    EXPECT_EQ(time->text(), "0:2:01");
    EXPECT_EQ(cost->text(), "2");
    advance(0.5);
    record->cdTime(time, cost);
    EXPECT_EQ(time->text(), "0:2:00");
    EXPECT_EQ(cost->text(), "1");
    // cdTime is not called again, so the new text must come from the record's own tick: 121 - 0.5
    // - 1.2 leaves 119.3, shown as 0:1:59.
    advance(1.2);
    EXPECT_EQ(time->text(), "0:1:59");
    // 3725 splits into 1 * 3600 + 2 * 60 + 5. Seconds are padded to two digits, hours and minutes
    // are not.
    EXPECT_EQ(Data::format(3725), "1:2:05");
    EXPECT_EQ(Data::format(59), "0:0:59");
    record->dispose();
}

// showType picks what both fields hold once time has run out: 0 clears them, 1 writes the zero
// clock, into the cost field as well.
TEST_F(Widgets, CountdownAtZeroClearsOrZeroesAndFiresOnce) {
    for (unsigned showType : {0u, 1u}) {
        auto record = std::make_shared<Data>();
        auto time = field(), cost = field();
        int ends = 0;
        record->onTimeEnd.add([&] { ++ends; });
        record->setTime(3);
        // Bound twice: one tick chain, one end.
        record->cdTime(time, cost, showType);
        advance(0.5);
        record->cdTime(time, cost, showType);
        advance(6);
        EXPECT_EQ(ends, 1) << showType;
        EXPECT_EQ(time->text(), showType == 0 ? "" : "00:00:00");
        EXPECT_EQ(cost->text(), showType == 0 ? "" : "00:00:00");
        EXPECT_FALSE(record->hasPendingTick());
    }
}

// No field is bound here, so time() has to work from the clock. Fractions are cut toward zero:
// 14.5 gives 14, and 20 s later -5.5 gives -5, not -6. The value is not held at zero.
TEST_F(Widgets, CountdownTimeFollowsTheClock) {
    auto record = std::make_shared<Data>();
    record->setTime(30);
    EXPECT_EQ(record->time(), 30);
    advance(15.5);
    EXPECT_EQ(record->time(), 14);
    advance(20);
    EXPECT_EQ(record->time(), -5);
}

TEST_F(Widgets, CountdownStartAndRegistry) {
    auto fresh = std::make_shared<Data>();
    int ends = 0;
    fresh->onTimeEnd.add([&] { ++ends; });
    // A record with no time set counts as over, so startTime fires onTimeEnd inside the call; a
    // second start does not report the end again.
    fresh->startTime();
    EXPECT_EQ(ends, 1);
    fresh->startTime();
    EXPECT_EQ(ends, 1);

    Data::clearRegistry();
    auto tavern = std::make_shared<Data>();
    tavern->setTime(100);
    tavern->create("offer");
    auto kept = Data::getData("offer");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->time(), 100);
    // A taken name keeps its first entry: the second create leaves the object found under "offer"
    // in place, as the pointer comparison checks.
    tavern->setTime(5);
    tavern->create("offer");
    EXPECT_EQ(Data::getData("offer"), kept);
    EXPECT_FALSE(Data::getData("never"));
    auto dungeon = std::make_shared<game::view::data::FbData>();
    dungeon->number = 3;
    dungeon->create("fb");
    // The cast proves that the registered object is still an FbData, and number shows that the
    // derived class's own field is carried along.
    auto copy = std::dynamic_pointer_cast<game::view::data::FbData>(Data::getData("fb"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->number, 3);
    EXPECT_EQ(Data::remove("offer"), kept);
    EXPECT_FALSE(Data::getData("offer"));
    Data::clearRegistry();
}

// Makes separate texture objects, so a test can tell which glyph was picked by comparing pointers.
std::vector<engine::Ptr<engine::Texture>> glyphs(int n) {
    std::vector<engine::Ptr<engine::Texture>> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::Texture::solid(20, 30, 0xffffffff));
    return out;
}

TEST_F(Widgets, NumberDisplayPlacesOnePicturePerCharacter) {
    const auto g = glyphs(12);
    NumberDisplay digits(g, 22, NumberDisplay::CENTER);
    digits.setNumber(1234);
    ASSERT_EQ(digits.container()->numChildren(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(digits.container()->getChildAt(i)->x(), 22.0f * i);
    // Centring uses the drawn width: three steps of 22 plus one glyph of 20 make 86, and half of
    // that is 43. Four full steps would give -44.
    EXPECT_FLOAT_EQ(digits.container()->x(), -43);
    digits.setNumber(-45);
    ASSERT_EQ(digits.container()->numChildren(), 3);
    EXPECT_EQ(std::static_pointer_cast<engine::Image>(digits.container()->getChildAt(0))->texture(), g[10]);
    digits.clearNumber();
    EXPECT_EQ(digits.container()->numChildren(), 0);
    EXPECT_FALSE(digits.number());

    auto ranks = NumberDisplay::create(*game::manager::AssetMgr::instance(), "ui_paihangshuzi_", 26);
    ranks->setNumber(std::string("-45"));
    // This set yields no picture for the minus sign, yet the sign still uses up a slot: 4 stands
    // at 26 and 5 at 52.
    ASSERT_EQ(ranks->container()->numChildren(), 2);
    EXPECT_FLOAT_EQ(ranks->container()->getChildAt(0)->x(), 26);
    EXPECT_FLOAT_EQ(ranks->container()->getChildAt(1)->x(), 52);
}

TEST(Res, TextureNameRules) {
    struct Case {
        std::string got, want;
    };
    // Card numbers fall into bands and the cases sit on their edges: 4 and 6 share 03, 7 and 10
    // share 04, 11 opens 05. Speeds are written with one decimal and an underscore for the point,
    // so 2 becomes 2_0.
    for (const auto& c : std::vector<Case>{
             {Res::getQualityToolTextures(0), "ui_daojukuang01"},
             {Res::getQualityToolTextures(3), "ui_daojukuang03"},
             {Res::getQualityHeroTextures(0), "ui_touxiangkuang_01"},
             {Res::getHeroIconTextures(0), "ui_gongyong_100yingxiongkuang_kong"},
             {Res::getJobIconTextures(0), "ui_jinengkuangdi01"},
             {Res::getJobIconTextures(2), "ui_texingtubiao_02"},
             {Res::getCardIconTextures(0), "ui_renwukapai_01"},
             {Res::getCardIconTextures(3), "ui_renwukapai_02"},
             {Res::getCardIconTextures(4), "ui_renwukapai_03"},
             {Res::getCardIconTextures(6), "ui_renwukapai_03"},
             {Res::getCardIconTextures(7), "ui_renwukapai_04"},
             {Res::getCardIconTextures(10), "ui_renwukapai_04"},
             {Res::getCardIconTextures(11), "ui_renwukapai_05"},
             {Res::getVipSpeedPhotos(1.5), "ui_icon_acceleration1_5"},
             {Res::getVipSpeedPhotos(2), "ui_icon_acceleration2_0"},
             {Res::getTypeEquipTextures(0), "ui_yingxiongshengdian_wuqikuangbiaozhi1"},
             {Res::getRankPhotos(0), "ui_iocn_qualifying6"},
             {Res::getRolePhotos(3), "ui_pvp_renwutouxiang3"},
             {Res::getCommTextures(), "ui_jinbi01_tubiao"},
             {Res::getCommTextures(4), ""},
             {Res::getCommTextures(13), "icon_7"},
         })
        EXPECT_EQ(c.got, c.want);
}

std::shared_ptr<game::data::IconData> record(std::uint32_t type, bool hunModel = true) {
    auto r = std::make_shared<game::data::IconData>();
    r->IconType = type;
    r->hunModel = hunModel;
    r->IconTrue = "icon_3";
    r->QualityTrue = "ui_daojukuang02";
    r->Num = "x 5";
    return r;
}

TEST_F(Widgets, BaseIconShowsTheSoulMarkForHeroTypesOnly) {
    struct Case {
        std::uint32_t type;
        bool hunModel, shows;
    };
    // The hero range is open at both ends: 30005 is inside, 30000 and 40000 are not. Inside it,
    // hunModel must be set as well.
    for (const auto& c : {Case{30005, true, true}, Case{30005, false, false}, Case{5, true, false},
                          Case{30000, true, false}, Case{40000, true, false}}) {
        BaseIcon icon(record(c.type, c.hunModel));
        ASSERT_TRUE(icon.hun);
        EXPECT_EQ(icon.hun->visible(), c.shows) << c.type << " " << c.hunModel;
        EXPECT_EQ(icon.iconImage->parent(), icon.but_bg->contents().get());
    }
}

TEST_F(Widgets, BaseIconRedrawsAndEmpties) {
    BaseIcon icon(record(5));
    ASSERT_TRUE(icon.text_Num);
    EXPECT_EQ(icon.text_Num->text(), "x 5");
    auto again = record(5);
    again->Num = "";
    again->QualityTrue = "";
    icon.updata(again);
    EXPECT_EQ(icon.text_Num->text(), "");
    EXPECT_FALSE(icon.qualityImage);
    const float w = icon.iconImage->width();
    // The picture is centred in the square and rounded down to a whole pixel: a spare width of 25
    // gives 12.
    EXPECT_FLOAT_EQ(icon.iconImage->x(), std::floor((BaseIcon::SQUARE - w) / 2));
    // A null record is accepted and empties the icon, button included. The icon stays usable,
    // since the next updata builds its parts again.
    icon.updata(nullptr);
    EXPECT_EQ(icon.numChildren(), 0);
    EXPECT_FALSE(icon.but_bg);
    icon.updata(record(5));
    EXPECT_TRUE(icon.but_bg);
    auto still = record(5);
    still->ButtonModel = false;
    icon.updata(still);
    EXPECT_FALSE(icon.touchable());
}

TEST_F(Widgets, BaseIconPressOpensTheItemInformationOnACopy) {
    struct EquipInfoDlg : com::dialog::Dialog {};
    com::dialog::DialogMgr::registerDialog<EquipInfoDlg>("EquipInfoDlg");
    game::data::Goods::goods.clear();
    auto row = std::make_shared<game::data::Goods>();
    row->type = 1001;
    row->drop_location = "1,2";
    game::data::Goods::goods.put(1001, row);
    auto icon = std::make_shared<BaseIcon>(record(1001));
    icon->data()->IconId = 1001;
    sceneLayer->addChild(icon);
    tap(40, 40);
    auto dlg =
        com::dialog::DialogMgr::instance()->getDlg(com::dialog::DialogMgr::classByName("EquipInfoDlg"));
    ASSERT_TRUE(dlg);
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, so a wrong
    // parameter type fails the assertion below.
    const auto* copy = std::any_cast<std::shared_ptr<game::data::Goods>>(&dlg->_parameter);
    ASSERT_TRUE(copy && *copy);
    // The dialog gets its own Goods object, so changes to drop_location there must not reach the
    // shared table row.
    EXPECT_NE(*copy, row);
    EXPECT_EQ((*copy)->drop_location, "");
    EXPECT_FALSE((*copy)->isPack);
    EXPECT_EQ(row->drop_location, "1,2");
    game::data::Goods::goods.clear();
}

}  // namespace
}  // namespace widgets_test
