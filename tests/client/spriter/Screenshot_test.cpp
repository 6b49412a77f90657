#include <gtest/gtest.h>

#include <filesystem>

#include "SpriterFixture.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"

using namespace spriter_test;

namespace {

int opaqueIn(const engine::Texture& frame, int x0, int y0, int x1, int y1) {
    const auto& p = frame.pixels();
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
            if (q[0] + q[1] + q[2] > 60) ++n;
        }
    return n;
}

}  // namespace

// The demo unit and progress bar drawn by mkanim, played on the headless renderer.
TEST_F(Spriter, DemoClipsDrawHeadless) {
    const auto root = std::filesystem::path(GAME_BINARY_DIR) / "assets";
    ASSERT_TRUE(std::filesystem::exists(root / "role/hero_30005/hero_30005.scml"))
        << "build the target demo_spriter first";
    auto assets = engine::AssetManager::create();
    assets->enqueue((root / "role/hero_30005").string());
    assets->enqueue((root / "progressbar_home").string());
    bool loaded = false;
    assets->loadQueue([&](double r) { loaded = r >= 1; });
    for (int i = 0; i < 200 && !loaded; ++i) assets->poll();
    ASSERT_TRUE(loaded);

    auto renderer = engine::SdlRenderer::createHeadless(480, 320);
    engine::Stage stage(480, 320);
    auto unit = spriter::AnimationCreator::instance()->create("hero_30005", assets);
    unit->play("attack");
    unit->setPosition(140, 260);
    unit->setScale(2);
    stage.addChild(unit);
    auto idle = spriter::AnimationCreator::instance()->create("hero_30005", assets);
    idle->play("idle");
    idle->setPosition(340, 260);
    idle->setScaleX(-1.4f);  // mirrored, as the hero viewer shows it
    idle->setScaleY(1.4f);
    stage.addChild(idle);
    auto bar = spriter::AnimationCreator::instance()->create("progressbar_home", assets);
    bar->play("progressbar_home");
    ASSERT_TRUE(bar->animation());
    bar->update(bar->animation()->length * 60 / 100.0);
    bar->stop();
    bar->setPosition(40, 40);  // the bar's top-left corner, as the loading scenes place it
    stage.addChild(bar);
    juggler.advanceTime(0.2);  // the attack swings

    renderer->beginFrame({20, 20, 40, 255});
    stage.render(*renderer);
    renderer->endFrame();
    renderer->screenshot((std::filesystem::path(GAME_BINARY_DIR) / "spriter_screenshot.png").string());
    auto frame = renderer->lastFrame();
    EXPECT_GT(opaqueIn(*frame, 80, 60, 220, 270), 2000) << "the attacking unit";
    EXPECT_GT(opaqueIn(*frame, 290, 120, 390, 270), 1000) << "the idle unit";
    // The bar runs right of its position over its 404-unit track and is filled to 60 %: green up to about
    // x 40 + 242, the dark track right of it, nothing left of the bar.
    const auto& p = frame->pixels();
    auto green = [&](int x) { return p.rgba[(static_cast<std::size_t>(50) * p.width + x) * 4 + 1]; };
    EXPECT_LT(green(30), 100);
    EXPECT_GT(green(50), 150);
    EXPECT_GT(green(230), 150);
    EXPECT_LT(green(320), 100);
}
