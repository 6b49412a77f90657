// Clip evaluation: 200 skeletal clips of seven pieces advanced by one frame, with and without drawing them.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "client/spriter/AnimationSet.h"
#include "client/spriter/SpriterClip.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"

namespace {

constexpr int kClips = 200;
constexpr int kPieces = 7;

// A looping 1000 ms animation: every piece has four keys, the mainline changes the shown set twice.
std::string document() {
    std::string s = R"(<spriter_data><folder id="0">)";
    for (int i = 0; i < kPieces; ++i)
        s += "<file id=\"" + std::to_string(i) + "\" name=\"p" + std::to_string(i) +
             ".png\" width=\"16\" height=\"24\"/>";
    s += R"(</folder><entity><animation name="run" length="1000"><mainline>)";
    // Keys fall at 0, 333 and 666 ms. The middle one omits the last piece, id 6, so the shown set
    // goes from seven to six and back. Each ref names timeline key k, which lies at k * 250 ms and
    // so never after its mainline key: 250 against 333, 500 against 666.
    for (int k = 0; k < 3; ++k) {
        s += "<key id=\"" + std::to_string(k) + "\" time=\"" + std::to_string(k * 333) + "\">";
        for (int i = 0; i < kPieces - (k == 1 ? 1 : 0); ++i)
            s += "<object_ref id=\"" + std::to_string(i) + "\" timeline=\"" + std::to_string(i) +
                 "\" key=\"" + std::to_string(k) + "\"/>";
        s += "</key>";
    }
    s += "</mainline>";
    for (int i = 0; i < kPieces; ++i) {
        s += "<timeline id=\"" + std::to_string(i) + "\">";
        // Piece 2 at key 3, for example, gets time 750, x 21, y 15 and angle 120.
        for (int k = 0; k < 4; ++k)
            s += "<key id=\"" + std::to_string(k) + "\" time=\"" + std::to_string(k * 250) +
                 "\"><object folder=\"0\" file=\"" + std::to_string(i) + "\" x=\"" +
                 std::to_string(i * 6 + k * 3) + "\" y=\"" + std::to_string(k * 5) + "\" angle=\"" +
                 std::to_string(k * 40) + "\" pivot_x=\"0.5\" pivot_y=\"0.5\"/></key>";
        s += "</timeline>";
    }
    return s + "</animation></entity></spriter_data>";
}

struct Scene {
    Scene() : stage(480, 320) {
        pugi::xml_document doc;
        doc.load_string(document().c_str());
        auto map = spriter::AnimationSet::convert(doc);
        auto atlas = std::make_shared<engine::TextureAtlas>(engine::Texture::solid(128, 32, 0xff8040ff));
        // A step of 17 leaves one free pixel between 16-pixel regions; the last spans 102 to 118
        // of the 128-pixel texture.
        for (int i = 0; i < kPieces; ++i)
            atlas->addRegion("p" + std::to_string(i), {static_cast<float>(i * 17), 0, 16, 24});
        for (int c = 0; c < kClips; ++c) {
            auto clip = std::make_shared<spriter::SpriterClip>(map, atlas);
            // 37 and 1000 share no factor, so all 200 clips get different values: clip 27 gets
            // 999, clip 28 gets 36.
            clip->play("run", (c * 37) % 1000);
            // Twenty clips to a row: clip 45 lands at x 120, y 80, and the last row at y 304 of
            // 320.
            clip->setPosition(static_cast<float>(c % 20 * 24), static_cast<float>(c / 20 * 32 + 16));
            stage.addChild(clip);
            clips.push_back(clip);
        }
    }
    void step() {
        for (auto& c : clips) c->advanceTime(1.0 / 24);
    }
    engine::Stage stage;
    std::vector<engine::Ptr<spriter::SpriterClip>> clips;
};

void BM_ClipUpdate(benchmark::State& state) {
    // Built before the timed loop, so parsing and clip creation are not measured.
    Scene scene;
    for (auto _ : state) {
        scene.step();
        // Makes the compiler treat the clips' writes as observed, since nothing here reads them.
        benchmark::ClobberMemory();
    }
    // Counts clips rather than frames, so the reported rate is clips per second.
    state.SetItemsProcessed(state.iterations() * kClips);
}
BENCHMARK(BM_ClipUpdate);

void BM_ClipUpdateAndDraw(benchmark::State& state) {
    Scene scene;
    auto renderer = engine::SdlRenderer::createHeadless(480, 320);
    for (auto _ : state) {
        scene.step();
        renderer->beginFrame();
        scene.stage.render(*renderer);
        renderer->endFrame();
    }
    state.SetItemsProcessed(state.iterations() * kClips);
    // Read after the loop, so it describes the final frame, not an average.
    state.counters["draw_calls"] = renderer->drawCallsLastFrame();
}
BENCHMARK(BM_ClipUpdateAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
