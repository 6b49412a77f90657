/*
 * Checks scene changes, the guide's path lookup inside a scene and the screen shake. The test
 * scenes write their life cycle calls into one journal, so the order across the outgoing and the
 * incoming scene can be compared. The shake tests step the clock frame by frame and sample the
 * target's y, and also ask the juggler whether the shake has taken itself off.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "client/com/scene/BaseScene.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/scene/ShakeScreen.h"
#include "engine/display/Button.h"
#include "engine/display/Quad.h"

namespace framework_test {
namespace {

using com::scene::BaseScene;
using com::scene::SceneMgr;

// A function-local static that outlives a test, so it has to be cleared before the calls a test
// wants to compare.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class TownScene : public BaseScene {
public:
    std::vector<std::any> received;
    void init() override { journal().push_back("town:init"); }
    void setData(const std::any& value) override {
        journal().push_back("town:data");
        received.push_back(value);
    }
    void show() override { journal().push_back("town:show"); }
    // Writes the entry first and then passes the call on; without the base call the scene would
    // skip BaseScene's own disposal.
    void dispose() override {
        journal().push_back("town:dispose");
        BaseScene::dispose();
    }
};
// Overrides init alone, so its data and show entries still read "town:" in the journal.
class HarbourScene : public TownScene {
public:
    void init() override { journal().push_back("harbour:init"); }
};
class BattleScene : public BaseScene {
public:
    void init() override { journal().push_back("battle:init"); }
};

TEST_F(Framework, ChangeSceneWithTheCurrentClassOnlyHandsOverPresentData) {
    journal().clear();
    auto mgr = SceneMgr::instance();
    auto first = std::dynamic_pointer_cast<TownScene>(mgr->changeScene<TownScene>());
    ASSERT_TRUE(first);
    EXPECT_EQ(journal(), (std::vector<std::string>{"town:init", "town:data", "town:show"}));
    // A newly created scene gets setData even when no data was given, here with an empty std::any.
    EXPECT_FALSE(first->received.at(0).has_value());
    // An empty any, 0, false and an empty string all count as no data. The running scene is
    // returned and setData is not called, so received stays at one entry.
    for (const std::any& absent : {std::any{}, std::any{0}, std::any{false}, std::any{std::string()}})
        EXPECT_EQ(mgr->changeScene<TownScene>(absent), first);
    EXPECT_EQ(first->received.size(), 1u);
    EXPECT_EQ(mgr->changeScene<TownScene>(std::string("replay")), first);
    ASSERT_EQ(first->received.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(first->received[1]), "replay");
    EXPECT_EQ(sceneLayer->numChildren(), 1);
}

TEST_F(Framework, NewSceneReplacesTheOldOneAfterItsDisposalAndFitsTheScreen) {
    // The fixture's stage is 960 wide; the clip width of 1136 expected below comes from this call,
    // so it precedes the scene changes.
    game::common::Constants::applyScreen(1136, 640);
    auto mgr = SceneMgr::instance();
    mgr->changeScene<TownScene>();
    journal().clear();
    auto harbour = mgr->changeScene<HarbourScene>(5);
    // The old scene is disposed before the new one is initialised, so the two are not both live
    // during init.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"town:dispose", "harbour:init", "town:data", "town:show"}));
    EXPECT_TRUE(mgr->isScene<TownScene>());  // a base class of the current scene
    EXPECT_TRUE(mgr->isScene<HarbourScene>());
    EXPECT_FALSE(mgr->isScene<BattleScene>());
    // Only the exact class counts as current.
    auto town = mgr->changeScene<TownScene>();
    // isScene<TownScene>() was true for the harbour scene, yet changing to TownScene builds a new
    // object, because changeScene compares the exact class.
    EXPECT_NE(town, harbour);
    EXPECT_TRUE(harbour->isDisposed());
    EXPECT_FLOAT_EQ(town->scaleX(), 1);
    ASSERT_TRUE(town->clipRect());
    EXPECT_FLOAT_EQ(town->clipRect()->width, 1136);
    EXPECT_FLOAT_EQ(town->clipRect()->height, 640);
    EXPECT_EQ(mgr->sceneClass(), SceneMgr::SceneClass::of<TownScene>());
    EXPECT_EQ(com::dialog::DialogMgr::instance()->currScene(), SceneMgr::SceneClass::of<TownScene>());
}

// Registers fields on two levels, icon on the scene and btn_main on the icon, so that a path of
// two names has something to walk.
class GuideScene : public BaseScene {
public:
    engine::Ptr<engine::Button> btn_main;
    engine::Ptr<com::view::Clickable> icon;
    int guided = 0;
    void init() override {
        icon = com::view::Clickable::create<com::view::Clickable>();
        btn_main = std::make_shared<engine::Button>(engine::Texture::solid(40, 40, 0xffffffff));
        icon->addChild(btn_main);
        icon->registerField("btn_main", btn_main);
        addChild(icon);
        registerField("icon", icon);
    }
    void guideBtnClick(const engine::Ptr<engine::DisplayObject>&) override { ++guided; }
};

TEST_F(Framework, GuidePathWalksPublicFieldsAndAButtonReportsItsNextTapOnce) {
    auto scene = std::dynamic_pointer_cast<GuideScene>(SceneMgr::instance()->changeScene<GuideScene>());
    EXPECT_EQ(scene->getGuideDisplay("icon"), scene->icon);
    // A name that cannot be found, at the end of the path or at its start, gives null for the
    // whole path.
    EXPECT_FALSE(scene->getGuideDisplay("icon,nothing"));
    EXPECT_FALSE(scene->getGuideDisplay("missing,btn_main"));
    tap(20, 20);
    EXPECT_EQ(scene->guided, 0);
    // Looking the button up is what arms the report. The tap before it was not counted, and of the
    // two taps after it only the first is.
    EXPECT_EQ(scene->getGuideDisplay("icon,btn_main"), scene->btn_main);
    tap(20, 20);
    tap(20, 20);
    EXPECT_EQ(scene->guided, 1);
}

TEST_F(Framework, ShakeStepsEveryOtherFrameAndEndsAtZero) {
    auto target = std::make_shared<engine::Quad>(10, 10);
    target->setY(33);
    auto shake = std::make_shared<com::scene::ShakeScreen>(target, 0.2);
    shake->start();
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        // Keeps changes only. The first frame still shows 33, then come -16 and 16, and the shake
        // ends at 0, not at the y it started from.
        if (seen.empty() || seen.back() != target->y()) seen.push_back(target->y());
    }
    EXPECT_EQ(seen, (std::vector<float>{33, -16, 16, 0}));
    EXPECT_FALSE(app().juggler().contains(shake.get()));

    auto longShake = std::make_shared<com::scene::ShakeScreen>(target, 1);
    longShake->start();
    std::vector<float> steps;
    for (int i = 0; i < 24 && steps.size() < 9; ++i) {
        const float before = target->y();
        frames(1);
        // Steps fall on odd i, so nine samples are complete at i = 17. The odd test also records a
        // step that leaves y unchanged.
        if (target->y() != before || (i % 2 == 1)) steps.push_back(target->y());
    }
    ASSERT_GE(steps.size(), 9u);
    // The swing shrinks by 4 after each pair, 16, 12, 8, 4, and then starts again at 16 while time
    // remains.
    EXPECT_EQ(std::vector<float>(steps.begin(), steps.begin() + 9),
              (std::vector<float>{-16, 16, -12, 12, -8, 8, -4, 4, -16}));
}

TEST_F(Framework, ShakeOfAGoneTargetRemovesItself) {
    auto target = std::make_shared<engine::Quad>(10, 10);
    auto shake = std::make_shared<com::scene::ShakeScreen>(target, 1);
    shake->start();
    // Destroys the quad, since the shake holds no owning reference to it. The shake must notice
    // this on a later frame and leave the juggler; the test still owns the shake, so contains()
    // can be asked.
    target.reset();
    frames(3);
    EXPECT_FALSE(app().juggler().contains(shake.get()));
}

}  // namespace
}  // namespace framework_test
