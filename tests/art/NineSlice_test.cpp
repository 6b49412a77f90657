// The nine-slice panels drawn through the real renderer headless at the scales the screens use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Scale9Image.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"

namespace art_test {
namespace {

using namespace engine;

// A 30 x 30 opaque texture, its cells in three colours so that a stretched cell shows where it lies.
Ptr<Texture> panelTexture() {
    std::vector<std::uint8_t> px(30 * 30 * 4);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            auto* p = &px[(y * 30 + x) * 4];
            const int cell = (x / 10) + (y / 10);
            p[0] = static_cast<std::uint8_t>(80 + 60 * cell), p[1] = 200, p[2] = 120, p[3] = 255;
        }
    return Texture::fromPixels(30, 30, std::move(px));
}

// A stretched nine-slice panel covers every pixel inside its bounds, whatever its size and scale, at
// whole and fractional positions: the stage's black never shows through between two cells.
TEST(NineSlice, StretchedPanelsHaveNoSeamAtFractionalScales) {
    struct Case {
        float x, y, w, h, scale;
    };
    for (const Case c : {Case{10, 10, 123, 77, 1.0f}, Case{10.4f, 7.6f, 123.3f, 77.7f, 1.0f},
                         Case{3.3f, 5.1f, 101, 63, 1.37f}, Case{0.5f, 0.5f, 96.5f, 70.25f, 0.83f},
                         Case{12.7f, 9.9f, 88, 55, 1.5f}, Case{4, 4, 140, 90, 0.6667f}}) {
        auto r = SdlRenderer::createHeadless(240, 160);
        Stage stage(240, 160);
        auto panel = std::make_shared<Scale9Image>(panelTexture(), Rectangle{10, 10, 10, 10});
        panel->setWidth(c.w);
        panel->setHeight(c.h);
        panel->setScale(c.scale);
        panel->setPosition(c.x, c.y);
        stage.addChild(panel);
        r->beginFrame({0, 0, 0, 255});
        stage.render(*r);
        r->endFrame();
        const auto frame = r->lastFrame();
        const auto& p = frame->pixels();
        // Whole pixels well inside the panel's bounds.
        const int x0 = static_cast<int>(std::ceil(c.x)) + 1, y0 = static_cast<int>(std::ceil(c.y)) + 1;
        const int x1 = static_cast<int>(c.x + c.w * c.scale) - 1,
                  y1 = static_cast<int>(c.y + c.h * c.scale) - 1;
        std::string holes;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4 + 1] < 100 && holes.size() < 80)
                    holes += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
        EXPECT_EQ(holes, "") << "a panel " << c.w << " x " << c.h << " at (" << c.x << ", " << c.y
                             << ") scaled " << c.scale;
    }
}

}  // namespace
}  // namespace art_test
