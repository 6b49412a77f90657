// One frame of 2,000 images from one atlas on the headless software renderer at 960x640: the display
// list through SdlRenderer against a hand-written loop that submits the same quads to SDL_RenderGeometry.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"

using namespace engine;

namespace {

// The atlas size, the tile regions and the texture coordinates all derive from kCell and kTiles.
// The colour formulas in makeAtlas also depend on them staying small enough for a byte.
constexpr int kWidth = 960, kHeight = 640, kImages = 2000, kCell = 32, kTiles = 4;

// A 128x32 atlas of four 32x32 tiles in different colours.
Ptr<Texture> makeAtlas() {
    const int w = kCell * kTiles, h = kCell;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            const int tile = x / kCell;
            // The largest values still fit a byte: 220 for tile 3, 254 for x = 127 and 248 for y =
            // 31.
            p[0] = static_cast<std::uint8_t>(60 * tile + 40);
            p[1] = static_cast<std::uint8_t>(x * 2);
            p[2] = static_cast<std::uint8_t>(y * 8);
            p[3] = 255;
        }
    return Texture::fromPixels(w, h, std::move(px));
}

struct Placement {
    float x, y, rotation;
    int tile;
};

// Both benchmarks take this same fixed list, so they draw the same quads. Image 30 lands at x =
// 1110 % 928 = 182 and y = 1590 % 608 = 374, turned by 0.2 radians, with tile 2. The modulo bounds
// the unrotated square to the screen; a turned one near an edge can reach slightly past it.
std::vector<Placement> placements() {
    std::vector<Placement> out;
    for (int i = 0; i < kImages; ++i) {
        out.push_back({static_cast<float>((i * 37) % (kWidth - kCell)),
                       static_cast<float>((i * 53) % (kHeight - kCell)), static_cast<float>(i % 7) * 0.1f,
                       i % kTiles});
    }
    return out;
}

// Mean frame time of the raw loop, measured first, for the ratio of the display-list run.
double& rawSecondsPerFrame() {
    // Stays 0 until BM_RawGeometry has run, which BM_DisplayList takes as "no ratio to report".
    static double s = 0;
    return s;
}

void BM_RawGeometry(benchmark::State& state) {
    auto renderer = SdlRenderer::createHeadless(kWidth, kHeight);
    SDL_Renderer* r = renderer->sdlRenderer();
    auto atlas = makeAtlas();
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         atlas->pixels().width, atlas->pixels().height);
    // The last argument is the length of a pixel row in bytes, four per pixel.
    SDL_UpdateTexture(tex, nullptr, atlas->pixels().rgba.data(), atlas->pixels().width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    const auto items = placements();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        // Clearing keeps the capacity, so after the first frame the vectors refill without
        // allocating. Building the quads is timed on purpose of comparison, as the display list
        // also has to work out its geometry from positions and rotations.
        vertices.clear();
        indices.clear();
        for (const Placement& p : items) {
            // Each corner is turned about the image's top-left corner and then moved to its place.
            // With a rotation of 0.1, the corner (32, 0) ends about 31.8 right of and 3.2 below
            // that point.
            const float c = std::cos(p.rotation), s = std::sin(p.rotation);
            // Texture coordinates run from 0 to 1 over the whole atlas, so tile 2 covers 0.5 to
            // 0.75.
            const float u0 = static_cast<float>(p.tile) / kTiles,
                        u1 = static_cast<float>(p.tile + 1) / kTiles;
            // Corners go top left, top right, bottom left, bottom right; the index list below
            // relies on this order.
            const float lx[4] = {0, kCell, 0, kCell}, ly[4] = {0, 0, kCell, kCell};
            const float u[4] = {u0, u1, u0, u1}, v[4] = {0, 0, 1, 1};
            const int base = static_cast<int>(vertices.size());
            for (int k = 0; k < 4; ++k)
                vertices.push_back({{p.x + c * lx[k] - s * ly[k], p.y + s * lx[k] + c * ly[k]},
                                    {255, 255, 255, 255},
                                    {u[k], v[k]}});
            // Two triangles share the edge between corners 1 and 2. The second image has base 4
            // and so gets 4, 5, 6, 5, 7, 6.
            for (int k : {0, 1, 2, 1, 3, 2}) indices.push_back(base + k);
        }
        SDL_RenderGeometry(r, tex, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        // SDL may queue render commands; the flush makes them run before the clock is read, or the
        // drawing could fall outside the measured time.
        SDL_RenderFlush(r);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // Must happen while renderer is still alive, since destroying an SDL renderer also frees its
    // textures.
    SDL_DestroyTexture(tex);
    // The library may call this function several times while it settles the iteration count; each
    // call overwrites the value, so the last run's mean is kept.
    rawSecondsPerFrame() = total / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = 1;
}

void BM_DisplayList(benchmark::State& state) {
    auto renderer = SdlRenderer::createHeadless(kWidth, kHeight);
    auto atlas = makeAtlas();
    std::vector<Ptr<Texture>> tiles;
    for (int t = 0; t < kTiles; ++t)
        tiles.push_back(Texture::fromRegion(atlas, {static_cast<float>(t * kCell), 0, kCell, kCell}));
    // The tree is built once and never changed between frames, so the timing covers drawing a
    // still scene, not adding or moving images.
    Stage stage(kWidth, kHeight);
    for (const Placement& p : placements()) {
        auto img = std::make_shared<Image>(tiles[static_cast<std::size_t>(p.tile)]);
        img->setPosition(p.x, p.y);
        img->setRotation(p.rotation);
        stage.addChild(img);
    }
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        renderer->beginFrame();
        stage.render(*renderer);
        renderer->endFrame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double perFrame = total / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = renderer->drawCallsLastFrame();
    // Skipped when the raw loop has not run, for example under a filter, which also avoids
    // dividing by zero. A ratio of 2 means the display list takes twice the raw loop's time per
    // frame.
    if (rawSecondsPerFrame() > 0) state.counters["ratio_to_raw"] = perFrame / rawSecondsPerFrame();
}

}  // namespace

// Registration order is run order: the raw loop first, so the display-list run can report the ratio.
BENCHMARK(BM_RawGeometry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayList)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
