#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "client/data/TestBundle.h"
#include "client/game/common/Constants.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/StoryConfigData.h"
#include "client/game/data/StoryData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/view/battle/NewBattleWords.h"
#include "client/support/ClientStage.h"

namespace {

using game::data::StoryConfigData;
using game::data::StoryData;
using game::view::battle::NewBattleWords;

engine::Application& storyApp() {
    return clienttest::stageApp();
}

// The demo tables; the words go on the stage as the battle scene puts them.
class StoryLines : public clienttest::ClientStage<storyApp> {
protected:
    StoryLines() : ClientStage("<langue/>", Layers::None) {}
    static void SetUpTestSuite() {
        ASSERT_TRUE(testdata::decodeFile(std::filesystem::path(GAME_BINARY_DIR) /
                                         "assets/data/data_google_en_2_0_9.dat"))
            << "demo bundle not built";
    }
    engine::Ptr<NewBattleWords> words(std::shared_ptr<StoryConfigData> entry) {
        auto w = com::view::Clickable::create<NewBattleWords>(std::move(entry), [this] { ++ended; });
        storyApp().stage().addChild(w);
        return w;
    }
    // An entry of our own with the given lines (speaker, side, caption).
    static std::shared_ptr<StoryConfigData> entryOf(int id,
                                                    std::vector<std::tuple<int, int, std::string>> lines) {
        std::vector<std::shared_ptr<StoryData>> rows;
        for (auto& [target, pos, caption] : lines) {
            auto r = std::make_shared<StoryData>();
            r->index = id;
            r->target = target;
            r->pos = pos;
            r->caption = caption;
            rows.push_back(r);
        }
        StoryData::dic.put(id, rows);
        auto e = std::make_shared<StoryConfigData>();
        e->id = id;
        return e;
    }
    int ended = 0;
};

TEST_F(StoryLines, TheStageEntriesAreFoundByStageAndPosition) {
    ASSERT_TRUE(StoryConfigData::getStory(1, 1));
    ASSERT_TRUE(StoryConfigData::getStory(1, 2));
    EXPECT_FALSE(StoryConfigData::getStory(1, 3));
    EXPECT_FALSE(StoryConfigData::getStory(2, 1));
}

TEST_F(StoryLines, ACaptionWaitsTypesAndATapHurriesItThenGoesOn) {
    auto w = words(StoryConfigData::getStory(1, 1));
    // First line: the player's side (left), waiting 0.6 s before the first character.
    ASSERT_TRUE(w->line());
    EXPECT_FALSE(w->rightSide());
    advance(0.5);
    EXPECT_EQ(w->captionTxt->text(), "");
    advance(0.15);
    frames(2);
    const auto typed = w->captionTxt->text();
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), w->line()->caption.size());
    EXPECT_EQ(w->line()->caption.rfind(typed, 0), 0u);
    // A tap while typing shows the whole caption at the next step, and does nothing more.
    w->tap();
    frames(1);
    EXPECT_EQ(w->captionTxt->text(), "We march at dawn.");
    EXPECT_FALSE(w->finished());
    // The next tap: the monster on the right (its portrait is not loaded here: no portrait and no
    // name), the caption again after the wait.
    w->tap();
    EXPECT_TRUE(w->rightSide());
    EXPECT_EQ(w->nameTxt->text(), "");
    EXPECT_FALSE(w->portrait->visible());
    EXPECT_EQ(w->captionTxt->text(), "");
    // A tap during the wait shows the whole caption as soon as the wait is over.
    w->tap();
    advance(0.65);
    EXPECT_EQ(w->captionTxt->text(), "Who dares enter the vale?");
    EXPECT_EQ(ended, 0);
    w->tap();
    EXPECT_TRUE(w->finished());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(w->parent());
    w->tap();
    EXPECT_EQ(ended, 1);
}

TEST_F(StoryLines, SameSideTypesAtOnceAndNobodyHasNoPortraitOrName) {
    auto w = words(entryOf(9001, {{-1, 1, "First."}, {-1, 1, "Second."}}));
    EXPECT_FALSE(w->portrait->visible());
    EXPECT_EQ(w->nameTxt->text(), "");
    advance(0.6);
    frames(8);
    EXPECT_EQ(w->captionTxt->text(), "First.");
    w->tap();
    // Same side as before: no wait.
    frames(1);
    EXPECT_EQ(w->captionTxt->text(), "S");
    EXPECT_FALSE(w->portrait->visible());
}

TEST_F(StoryLines, TheBoxSpansTheScreenOnEitherSideWithItsLowerEdgeOnTheScreens) {
    game::common::Constants::applyScreen(960, 640);
    game::manager::AssetMgr::instance()->addTexture("story_words",
                                                    engine::Texture::solid(960, 241, 0xffffffff));
    auto w = words(entryOf(9003, {{-1, 1, "Left."}, {-1, 2, "Right."}}));
    for (const char* side : {"left", "right"}) {
        ASSERT_EQ(w->rightSide(), std::string(side) == "right");
        const auto box = w->bgButton->getBounds(w.get());
        EXPECT_FLOAT_EQ(box.left(), 0) << side;
        EXPECT_FLOAT_EQ(box.right(), 960) << side;
        EXPECT_FLOAT_EQ(box.bottom(), 640) << side;
        // The line and the name lie inside the box.
        for (const auto& t : {w->captionTxt, w->nameTxt}) {
            const auto r = t->getBounds(w.get());
            EXPECT_GE(r.left(), box.left()) << side;
            EXPECT_LE(r.right(), box.right()) << side;
            EXPECT_GE(r.top(), box.top()) << side;
            EXPECT_LE(r.bottom(), box.bottom()) << side;
        }
        w->tap();
        w->tap();
    }
}

TEST_F(StoryLines, APortraitIsDrawnAtItsTexturesSize) {
    auto show = std::make_shared<game::data::RoleShow>();
    show->id = 9904;
    show->half_photo = "half_test_9904";
    game::data::RoleShow::hash.put(show->id, show);
    auto hero = std::make_shared<game::data::HeroData>();
    hero->id = 9904;
    hero->show = show->id;
    hero->name = "Tester";
    game::data::HeroData::hero.put(hero->id, hero);
    // A small portrait: magnified, its pixels would show as blocks.
    game::manager::BattleAssets::instance()->addTexture(show->half_photo,
                                                        engine::Texture::solid(100, 120, 0xff8080ff));
    auto entry = entryOf(9004, {{0, 1, "Hello."}});
    StoryData::dic.find(9004)->front()->target_photo = hero->id;
    auto w = words(entry);
    ASSERT_TRUE(w->portrait->visible());
    const auto b = w->portrait->getBounds(w.get());
    EXPECT_FLOAT_EQ(b.width, 100);
    EXPECT_FLOAT_EQ(b.height, 120);
    EXPECT_EQ(w->nameTxt->text(), "Tester");
    game::data::RoleShow::hash.remove(show->id);
    game::data::HeroData::hero.remove(hero->id);
    game::manager::BattleAssets::instance()->purge();
}

TEST_F(StoryLines, AnEntryWithoutLinesEndsAtOnce) {
    auto w = words(entryOf(9002, {}));
    EXPECT_TRUE(w->finished());
    EXPECT_EQ(ended, 1);
}

}  // namespace
