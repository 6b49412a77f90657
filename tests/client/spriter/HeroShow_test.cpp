/*
 * Checks the hero viewer from loading to disposal, first alone and then inside a hero card. The
 * fixture registers a role under id 905 and points the asset paths at the built demo files. A test
 * then calls updateHero, polls the viewer's asset manager until the load ends, and takes the clip
 * from viewHero. The `complate` signal is counted in `completes`, and time passes only through the
 * juggler, so each action ends exactly when a test advances it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SpriterFixture.h"
#include "client/com/view/Clickable.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/view/heroHall/render/HeroCardShow.h"
#include "client/spriter/HeroShow.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/render/SdlRenderer.h"

using namespace spriter_test;
using spriter::HeroShow;

namespace {

// The demo unit of hero 30005 from the asset tree, with a weapon item 50001.
class Viewer : public Spriter {
protected:
    void SetUp() override {
        Spriter::SetUp();
        const auto root = std::filesystem::path(GAME_BINARY_DIR) / "assets";
        ASSERT_TRUE(std::filesystem::exists(root / "role/hero_30005"))
            << "build the target demo_spriter first";
        // The role table and the URL settings are static, so TearDown undoes both for the tests
        // that follow.
        game::utils::ConverURL::reset();
        game::utils::ConverURL::assetFolder = root;
        auto show = std::make_shared<game::data::RoleShow>();
        show->id = 905;
        show->avatar = "hero_30005";
        show->half_photo = "half_30005";
        game::data::RoleShow::hash.put(905, show);
        hero = std::make_shared<game::data::HeroData>();
        hero->show = 905;
        hero->size = 100;
        viewer = com::view::Clickable::create<HeroShow>();
        viewer->complate.add([this](HeroShow&) { ++completes; });
        viewer->assets()->setOnError([](const std::string&, const std::string&) {});  // no demo portraits
    }
    void TearDown() override {
        // The viewer is null when SetUp stopped early at its check for the demo assets; TearDown
        // runs even then.
        if (viewer) viewer->dispose();
        game::data::RoleShow::hash.remove(905);
        game::data::Goods::goods.remove(50001);
        game::utils::ConverURL::reset();
        Spriter::TearDown();
    }
    // Loading advances only by polling. The limit of 200 keeps a stuck load from hanging the test,
    // and the manager is checked because a disposed viewer has none.
    void load() {
        for (int i = 0; i < 200 && viewer->assets() && viewer->assets()->isLoading(); ++i)
            viewer->assets()->poll();
    }
    // Sends both phases of one touch straight to the clip, without the stage's hit test. A hero
    // must be loaded, or there is no clip to send to.
    void tap() {
        auto clip = viewer->viewHero();
        engine::TouchEvent began(
            {engine::Touch(1, engine::TouchPhase::Began, {0, 0}, {0, 0}, clip.get(), 0)});
        clip->dispatchEvent(began);
        engine::TouchEvent ended(
            {engine::Touch(1, engine::TouchPhase::Ended, {0, 0}, {0, 0}, clip.get(), 0)});
        clip->dispatchEvent(ended);
    }
    std::shared_ptr<game::data::HeroData> hero;
    engine::Ptr<HeroShow> viewer;
    int completes = 0;
};

}  // namespace

// A null hero and a hero whose show is 0 are treated alike: the signal comes within the call, with
// no polling.
TEST_F(Viewer, NoHeroEmptiesTheViewerAtOnce) {
    viewer->updateHero(nullptr);
    EXPECT_EQ(completes, 1);
    hero->show = 0;
    viewer->updateHero(hero);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(viewer->viewHero());
}

TEST_F(Viewer, ShowsTheHeroIdleMirroredAtItsSize) {
    viewer->updateHero(hero);
    // The signal must wait for the load, which has only been started here.
    EXPECT_EQ(completes, 0);
    load();
    ASSERT_EQ(completes, 1);
    auto clip = viewer->viewHero();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->parent(), viewer.get());
    EXPECT_EQ(clip->animation()->name, "idle");
    EXPECT_TRUE(clip->animation()->looping);
    // The negative x scale mirrors the figure; the size is the same 1.4 both ways.
    EXPECT_FLOAT_EQ(clip->scaleX(), -1.4f);
    EXPECT_FLOAT_EQ(clip->scaleY(), 1.4f);
    EXPECT_TRUE(clip->touchable());
    EXPECT_TRUE(juggler.contains(clip.get()));

    // Stopping also takes the clip off the juggler, so play has to put it back, or the clip would
    // count as playing but stand still.
    viewer->stop();
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(juggler.contains(clip.get()));
    viewer->play();
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_TRUE(juggler.contains(clip.get()));
}

TEST_F(Viewer, TapsPlayTheActionsInTurnAndIgnoreTapsMeanwhile) {
    viewer->updateHero(hero);
    load();
    ASSERT_TRUE(viewer->viewHero());
    std::vector<std::string> played;
    // Five rounds for four actions, so the last one shows the order starting again at "attack".
    for (int i = 0; i < 5; ++i) {
        tap();
        played.push_back(viewer->viewHero()->animation()->name);
        EXPECT_TRUE(viewer->isChage());
        tap();  // ignored while the action plays
        EXPECT_EQ(viewer->viewHero()->animation()->name, played.back());
        // Once the action has ended the viewer returns to "idle" by itself and accepts taps again.
        juggler.advanceTime(1.1);  // every action is shorter than that
        EXPECT_FALSE(viewer->isChage());
        EXPECT_EQ(viewer->viewHero()->animation()->name, "idle");
    }
    EXPECT_EQ(played, (std::vector<std::string>{"attack", "move", "win", "underattack", "attack"}));
}

TEST_F(Viewer, WornWeaponsShowOnTheWeaponPiece) {
    viewer->updateHero(hero);
    load();
    auto clip = viewer->viewHero();
    ASSERT_TRUE(clip);
    auto own = clip->getTexture("role_weapon");
    ASSERT_TRUE(own);
    // Looks the piece up by name at each check instead of keeping it, so the test does not rely on
    // the clip using the same image object throughout. It gives null when the piece is not shown.
    auto weaponImage = [&] {
        for (const auto& c : clip->children())
            if (c->name() == "role_weapon") return std::static_pointer_cast<engine::Image>(c);
        return engine::Ptr<engine::Image>();
    };
    ASSERT_TRUE(weaponImage());
    EXPECT_EQ(weaponImage()->texture(), own);

    auto sword = std::make_shared<game::data::Goods>();
    sword->avatar = "sword_test";
    game::data::Goods::goods.put(50001, sword);
    // The texture is put into the viewer's own manager under the item's avatar name, so
    // updataWeapon finds it without loading a file.
    viewer->assets()->addTexture("sword_test", engine::Texture::solid(6, 30, 0xffffffff));
    hero->seat1 = 50001;
    viewer->updataWeapon();
    EXPECT_EQ(weaponImage()->texture(), viewer->assets()->getTexture("sword_test"));
    // Zero means no item is worn, and the weapon drawn in the unit's own atlas comes back.
    hero->seat1 = 0;
    viewer->updataWeapon();
    EXPECT_EQ(weaponImage()->texture(), own);
}

TEST_F(Viewer, ALoadThatEndsAfterDisposalOrAnotherHeroHasNoEffect) {
    viewer->updateHero(hero);
    // Held here because the viewer gives out no manager after dispose, while its load must still
    // be polled to the end.
    auto assets = viewer->assets();
    viewer->updateHero(nullptr);  // replaces the first hero before its load ends
    EXPECT_EQ(completes, 1);
    // Polls a fixed number of times instead of using load(), so that a late completion gets its
    // chance to do harm.
    for (int i = 0; i < 50; ++i) assets->poll();
    EXPECT_FALSE(viewer->viewHero());
    EXPECT_EQ(completes, 1);

    viewer->updateHero(hero);
    viewer->dispose();
    for (int i = 0; i < 50; ++i) assets->poll();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(viewer->assets());
    // Emptied so that TearDown does not dispose the viewer a second time.
    viewer.reset();
}

// The large hero card holds the animated figure: drawn on the card by the renderer, and a tap on it through
// the stage's hit test plays the next action while the touch goes on to the card (the tavern's offers open
// the hero's skills on it).
TEST_F(Viewer, AHeroCardShowsItsFigureAndATapOnItPlaysTheNextAction) {
    using game::view::heroHall::render::HeroCardShow;
    engine::Stage stage(320, 320);
    auto renderer = engine::SdlRenderer::createHeadless(320, 320);
    auto card = com::view::Clickable::create<HeroCardShow>();
    card->setPosition(40, 20);
    stage.addChild(card);
    // Draws the whole stage once and returns the finished frame for reading its pixels.
    auto frame = [&] {
        renderer->beginFrame({0, 0, 0, 255});
        stage.render(*renderer);
        renderer->endFrame();
        return renderer->lastFrame();
    };
    card->updata(nullptr);
    // The card without a hero is the baseline against which the figure's pixels are counted.
    const auto empty = frame();

    hero->name = "Figure";
    hero->quality = 2;
    card->updata(hero);
    auto figure = card->hero();
    // The card builds its own viewer, so the missing demo portrait has to be silenced here too,
    // before the first poll.
    figure->assets()->setOnError([](const std::string&, const std::string&) {});
    for (int i = 0; i < 200 && figure->assets()->isLoading(); ++i) figure->assets()->poll();
    auto clip = figure->viewHero();
    ASSERT_TRUE(clip) << "the card shows the hero's figure";
    EXPECT_EQ(clip->animation()->name, "idle");
    const auto shown = frame();
    // The figure stands on the card above (106, 210) of it.
    int changed = 0;
    const auto& a = empty->pixels();
    const auto& b = shown->pixels();
    // The card stands at (40, 20), so this covers x 70 to 139 and y 110 to 214 of the card: 70 x
    // 105 = 7350 pixels, of which over 1000 must differ.
    for (int y = 20 + 110; y < 20 + 215; ++y)
        for (int x = 40 + 70; x < 40 + 140; ++x) {
            // Four bytes per pixel, row by row: pixel (110, 130) of a frame 320 wide starts at
            // (130 x 320 + 110) x 4 = 166840. Alpha is not compared.
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + static_cast<std::size_t>(x)) * 4;
            changed +=
                a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
        }
    EXPECT_GT(changed, 1000) << "the figure is drawn on the card";

    int cardTouches = 0;
    card->addEventListener(engine::Event::TOUCH, [&](engine::Event&) { ++cardTouches; });
    engine::Ptr<engine::DisplayObject> body;
    for (const auto& c : clip->children())
        if (c->name() == "role_body") body = c;
    ASSERT_TRUE(body);
    // The touch goes through the hit test, so it is aimed at the middle of the body piece in stage
    // coordinates.
    const auto box = body->getBounds(&stage);
    const engine::Point at{box.x + box.width / 2, box.y + box.height / 2};
    stage.processTouch(engine::TouchPhase::Began, at.x, at.y);
    stage.processTouch(engine::TouchPhase::Ended, at.x, at.y);
    EXPECT_EQ(clip->animation()->name, "attack");
    EXPECT_GT(cardTouches, 0) << "the card hears the tap too";
    juggler.advanceTime(1.1);
    EXPECT_EQ(clip->animation()->name, "idle");
    stage.processTouch(engine::TouchPhase::Began, at.x, at.y);
    stage.processTouch(engine::TouchPhase::Ended, at.x, at.y);
    // "move" is second in the order, so the first tap advanced the viewer by exactly one action.
    EXPECT_EQ(clip->animation()->name, "move");
    card->removeFromParent(true);
}
