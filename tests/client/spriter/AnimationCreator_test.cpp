/*
 * Checks how clips are made from loaded assets and which assets are queued for a unit. Most tests
 * put an atlas, its data or both into one of three asset managers and then ask AnimationCreator
 * for a clip by name. The clips run on a juggler that the tests advance by hand, so play,
 * completion and disposal fall at known times. The last test makes no clip: it fills the static
 * data tables, counts the queue entries of a hero and then undoes its table entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SpriterFixture.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/data/EffectSoundData.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/SkillData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/utils/ConverURL.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/codec/ByteArray.h"
#include "engine/display/Sprite.h"

using namespace spriter_test;
using game::manager::AssetMgr;
using game::manager::BattleAssets;
using spriter::AnimationCreator;

namespace {

// AssetMgr and BattleAssets are singletons that outlive a test, so both are purged before and
// after each one. Otherwise an atlas left by one test would be found by name in the next.
class Creator : public Spriter {
protected:
    void SetUp() override {
        Spriter::SetUp();
        AssetMgr::instance()->purge();
        BattleAssets::instance()->purge();
        own = engine::AssetManager::create();
    }
    void TearDown() override {
        AssetMgr::instance()->purge();
        BattleAssets::instance()->purge();
        Spriter::TearDown();
    }
    // The two flags are independent, so a test can register only half of a clip or split the
    // halves between managers. `looping` is passed on as raw attribute text for the animation.
    static void give(engine::AssetManager& m, const std::string& name, bool atlasToo, bool data,
                     const std::string& looping = "") {
        if (atlasToo) m.addTextureAtlas(name, atlas());
        if (data) m.addXml(name, parse(scml(walk(looping))));
    }
    engine::Ptr<engine::AssetManager> own;
};

}  // namespace

TEST_F(Creator, AtlasAndDataComeFromTheFirstManagerHoldingTheAtlas) {
    give(*own, "u", true, false);
    give(*AssetMgr::instance(), "u", false, true);
    auto blank = AnimationCreator::instance()->create("u", own);
    EXPECT_EQ(blank->name(), "u");
    EXPECT_TRUE(juggler.contains(blank.get()));
    EXPECT_FALSE(blank->animations());  // the data of another manager is not used
    // Asking a clip without data to play is allowed and simply leaves it stopped.
    blank->play("walk");
    EXPECT_FALSE(blank->isPlaying());

    // "b" lies in BattleAssets alone, so finding it shows that the search goes on past the manager
    // handed in.
    give(*BattleAssets::instance(), "b", true, true);
    auto battle = AnimationCreator::instance()->create("b", own);
    ASSERT_TRUE(battle->animations());
    battle->play("walk");
    EXPECT_TRUE(battle->isPlaying());
    EXPECT_EQ(battle->numChildren(), 2);

    // Unlike createPlaying, create returns a clip object even for an unknown name; the caller has
    // to look at its atlas or animations.
    auto none = AnimationCreator::instance()->create("missing", own);
    EXPECT_FALSE(none->textureAtlas());
}

// A clip that cannot be made, or lacks the animation asked for, is none, so that its caller shows a picture.
TEST_F(Creator, APlayingClipIsNoneWhenItCannotBeMade) {
    give(*own, "u", true, true);
    give(*own, "atlasOnly", true, false);
    struct Case {
        const char* name;
        const char* animation;
        bool made;
    } cases[] = {
        {"u", "walk", true}, {"u", "run", false}, {"atlasOnly", "walk", false}, {"missing", "walk", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.animation);
        // Taken anew for each case, so clips made by earlier cases do not count.
        const auto before = juggler.size();
        auto clip = AnimationCreator::instance()->createPlaying(c.name, own, c.animation);
        ASSERT_EQ(clip != nullptr, c.made);
        if (clip) {
            EXPECT_TRUE(clip->isPlaying());
            EXPECT_TRUE(juggler.contains(clip.get()));
        } else {
            EXPECT_EQ(juggler.size(), before) << "nothing is left on the frame clock";
        }
    }
}

// The "walk" data has no looping attribute and therefore loops, yet the end of its first round
// already disposes the clip. The run lasts 1000 ms: 0.5 s is inside it, 0.5 + 0.6 = 1.1 s is past
// it.
TEST_F(Creator, AutoReleaseDisposesAtTheFirstCompletion) {
    give(*own, "u", true, true);
    auto c = AnimationCreator::instance()->create("u", own, true);
    c->play("walk");
    juggler.advanceTime(0.5);
    EXPECT_FALSE(c->isDisposed());
    juggler.advanceTime(0.6);
    EXPECT_TRUE(c->isDisposed());
    EXPECT_FALSE(juggler.contains(c.get()));
}

TEST_F(Creator, SceneEffectsPlayOnceThenLeave) {
    auto layer = std::make_shared<engine::Sprite>();
    AssetMgr::instance()->addTextureAtlas("walk", atlas());
    AssetMgr::instance()->addXml("walk", parse(scml(walk(""))));
    int done = 0;
    auto fx =
        AnimationCreator::instance()->createSecneEffect("walk", 30, 40, layer, nullptr, [&] { ++done; });
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_FLOAT_EQ(fx->x(), 30);
    // The data was read as looping, so the effect itself must have switched this off on the
    // record.
    EXPECT_FALSE(fx->animation()->looping);
    // The shared record now plays once for every clip of it.
    auto other = AnimationCreator::instance()->create("walk", nullptr);
    other->play("walk");
    EXPECT_FALSE(other->animation()->looping);
    // update counts in milliseconds, the juggler in seconds. 1001 is just past the 1000 ms run, so
    // one call completes it.
    fx->update(1001);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_TRUE(fx->isDisposed());

    // An effect without an animation shows nothing and never reports.
    auto nothing =
        AnimationCreator::instance()->createSecneEffect("nope", 0, 0, layer, nullptr, [&] { ++done; });
    EXPECT_TRUE(nothing->isDisposed());
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(done, 1);
}

TEST_F(Creator, UnitResourcesAreQueuedByTheirPaths) {
    using namespace game::data;
    // The folder is only named, not created: the test counts queue entries and starts no load.
    const auto dir = std::filesystem::temp_directory_path() / "spriter_creator_test";
    game::utils::ConverURL::reset();
    game::utils::ConverURL::assetFolder = dir;
    auto show = std::make_shared<RoleShow>();
    show->id = 77;
    show->avatar = "hero_x";
    show->half_photo = "half_x";
    show->underAttackEffect = "hit";
    RoleShow::hash.put(77, show);
    // The skill table, as its bundle entry carries it: one row with all five effects set.
    auto row = engine::Value::object();
    row["id"] = 901;
    for (const char* f : {"ringEffect", "attackEffect", "underAttackEffect", "skillEffect", "fireEffect"})
        row[f] = "fx";
    row["cmd"] = "set_buff,0,1";
    // init takes encoded bytes, so the row is packed as AMF3 on the spot.
    SkillData::init(engine::ByteArray(engine::Amf3Writer::encode(engine::Value::array({row}), nullptr)));
    ASSERT_TRUE(SkillData::getSkill(901));
    auto sound = std::make_shared<EffectSoundData>();
    sound->sound = "snd";
    EffectSoundData::hash.put("fx", sound);

    HeroData hero;
    hero.show = 77;
    hero.skill1 = 901;
    engine::AssetManager assets;
    AnimationCreator::instance()->loadHeroRes(hero, assets);  // no weapon: role and portrait
    EXPECT_EQ(assets.numQueuedAssets(), 2u);
    AnimationCreator::instance()->loadHeroSkillRes(hero,
                                                   assets);  // five effects with their sound each, the hit
    // The 10 are five effects plus five sounds: the same name "fx" in all five fields is counted
    // each time. "hit" has no entry in EffectSoundData and so adds 1 without a sound.
    EXPECT_EQ(assets.numQueuedAssets(), 2u + 10u + 1u);
    hero.seat = 1;
    // The seated copy brings 2 + 10 + 1 = 13 entries; the default hero beside it adds none.
    auto team = std::vector<std::shared_ptr<HeroData>>{std::make_shared<HeroData>(hero),
                                                       std::make_shared<HeroData>()};
    engine::AssetManager lineUp;
    AnimationCreator::instance()->loadMeSelfBattleHeros(team, lineUp);
    EXPECT_EQ(lineUp.numQueuedAssets(), 13u);

    // These tables are static and would carry the test's rows into later tests.
    RoleShow::hash.remove(77);
    SkillData::init(engine::ByteArray(engine::Amf3Writer::encode(engine::Value::array(), nullptr)));
    EffectSoundData::hash.remove("fx");
    game::utils::ConverURL::reset();
}
