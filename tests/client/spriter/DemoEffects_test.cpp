#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SpriterFixture.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/assets/AssetManager.h"

using namespace spriter_test;
using spriter::AnimationCreator;

namespace {

// The demo effects from the asset tree, as the main asset manager serves them.
class DemoEffects : public Spriter {
protected:
    void SetUp() override {
        Spriter::SetUp();
        const auto root = std::filesystem::path(GAME_BINARY_DIR) / "assets/effect";
        ASSERT_TRUE(std::filesystem::exists(root / "effect_pingxingdonghua"))
            << "build the target demo_spriter first";
        assets = engine::AssetManager::create();
        for (const char* name : {"effect_pingxingdonghua", "effect_034"})
            assets->enqueue((root / name).string());
        assets->loadQueue([](double) {});
        for (int i = 0; i < 200 && assets->isLoading(); ++i) assets->poll();
    }
    // The clip's drawn size and the highest alpha of its pieces after `seconds` of play.
    std::pair<engine::Rectangle, float> after(const std::string& name, bool looping, double seconds) {
        auto clip = AnimationCreator::instance()->create(name, assets);
        clip->play(name);
        EXPECT_TRUE(clip->animation()) << name;
        if (clip->animation()) clip->animation()->looping = looping;
        for (double t = 0; t < seconds; t += 1.0 / 24) juggler.advanceTime(1.0 / 24);
        float alpha = 0;
        for (int i = 0; i < clip->numChildren(); ++i)
            alpha = std::max(alpha, clip->getChildAt(i)->visible() ? clip->getChildAt(i)->alpha() : 0.f);
        auto r = std::make_pair(clip->getBounds(clip.get()), alpha);
        clip->dispose();
        return r;
    }
    engine::Ptr<engine::AssetManager> assets;
};

}  // namespace

TEST_F(DemoEffects, TheWinStarStaysShownWhenItsRunEndsAndTheMapMarkerKeepsBobbing) {
    // The win dialog plays the star once; it must stay on the panel afterwards.
    const auto [star, starAlpha] = after("effect_pingxingdonghua", false, 2.0);
    EXPECT_FLOAT_EQ(starAlpha, 1.f);
    EXPECT_GE(star.width, 40.f);
    EXPECT_GE(star.height, 40.f);
    const auto [marker, markerAlpha] = after("effect_034", true, 3.3);
    EXPECT_FLOAT_EQ(markerAlpha, 1.f);
    EXPECT_GE(marker.height, 20.f);
}
