// One frame of a list of 10,000 tiles scrolling under the finger's throw: frame clock, recycling of the
// renderers that come into view, and drawing on the headless renderer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/List.h"

namespace {

using namespace engine;

// A tile of a coloured background and a small marker; data changes recolour it.
class Tile : public ListItemRenderer {
public:
    Tile() {
        setSize(96, 96);
        bg_ = std::make_shared<Quad>(96, 96);
        mark_ = std::make_shared<Quad>(24, 24, Color{255, 255, 255, 255});
        mark_->setPosition(8, 8);
        addChild(bg_);
        addChild(mark_);
    }

protected:
    void onDataChanged() override {
        int v = std::any_cast<int>(data());
        bg_->setColor(Color{static_cast<std::uint8_t>(v * 37), static_cast<std::uint8_t>(v * 11), 120, 255});
    }

private:
    Ptr<Quad> bg_, mark_;
};

struct Scene {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createHeadless(960, 640);
    Stage stage{960, 640};
    Ptr<List> list = std::make_shared<List>();
    explicit Scene(List::RendererFactory factory) {
        list->setSize(900, 600);
        list->setPosition(30, 20);
        ListLayout l;
        l.type = LayoutType::TiledRows;
        l.setGap(4);
        list->setLayout(l);
        list->setItemRendererFactory(std::move(factory));
        std::vector<int> items(10000);
        for (int i = 0; i < 10000; ++i) items[static_cast<std::size_t>(i)] = i;
        list->setDataProvider(ListCollection::of(items));
        stage.addChild(list);
        stage.advanceTime(1.0 / 24);
    }
    // The list's own work: the frame clock, recycling and placing, without drawing.
    void step(float& position, float speed) {
        position += speed;
        if (position > list->maxVerticalScrollPosition()) position = 0;
        list->setVerticalScrollPosition(position);
        stage.advanceTime(1.0 / 24);
    }
    void frame(float& position, float speed) {
        step(position, speed);
        renderer->beginFrame();
        stage.render(*renderer);
        renderer->endFrame();
    }
};

void BM_ScrollTiledList(benchmark::State& state) {
    Scene scene([] { return std::make_shared<Tile>(); });
    float position = 0;
    const auto speed = static_cast<float>(state.range(0));
    for (auto _ : state) scene.frame(position, speed);
    state.counters["renderers"] = static_cast<double>(scene.list->rendererCount());
    state.counters["drawCalls"] = scene.renderer->drawCallsLastFrame();
}
// Units scrolled per frame: a slow drag, a fast throw (a new row every frame or so).
BENCHMARK(BM_ScrollTiledList)->Arg(7)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_ScrollTiledListWithoutDrawing(benchmark::State& state) {
    Scene scene([] { return std::make_shared<Tile>(); });
    float position = 0;
    const auto speed = static_cast<float>(state.range(0));
    for (auto _ : state) scene.step(position, speed);
}
BENCHMARK(BM_ScrollTiledListWithoutDrawing)->Arg(0)->Arg(7)->Arg(120)->Unit(benchmark::kMicrosecond);

void BM_ScrollTiledListWithLabels(benchmark::State& state) {
    auto fonts = std::make_shared<FontRegistry>();
    Scene scene([fonts] {
        auto r = std::make_shared<DefaultListItemRenderer>(fonts, 96, 96, TextFormat{.size = 14});
        return r;
    });
    float position = 0;
    const auto speed = static_cast<float>(state.range(0));
    for (auto _ : state) scene.frame(position, speed);
    state.counters["renderers"] = static_cast<double>(scene.list->rendererCount());
}
BENCHMARK(BM_ScrollTiledListWithLabels)->Arg(7)->Arg(120)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
