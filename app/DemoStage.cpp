/*
 * Builds a small animated scene without image files: a pixel canvas draws a gradient and an atlas
 * in memory, and the constructor cuts the atlas into textures and hangs the display objects under
 * one root sprite. The juggler it was given moves them, while clicks on the button reach
 * onTriggered(), which changes the lamp and adds dots. Children are added from back to front. The
 * stage and the juggler are held by reference and must outlive this object.
 */
#include "app/DemoStage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace app {
namespace {

using engine::Color;
using engine::Ptr;
using engine::Rectangle;
using engine::Texture;

// Pixels lie row by row, four bytes each in the order red, green, blue, alpha. The buffer starts
// as zeros, so whatever is not drawn stays transparent.
struct Canvas {
    int w, h;
    std::vector<std::uint8_t> px;
    Canvas(int width, int height)
        : w(width), h(height), px(static_cast<std::size_t>(width) * height * 4, 0) {}
    void set(int x, int y, Color c) {
        // Drops pixels outside the canvas, so shapes may hang over its edge. The rest overwrite
        // what was there, with no blending.
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        auto* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    // A rounded box with a border.
    void box(int x0, int y0, int bw, int bh, int radius, Color fill, Color border, int borderWidth) {
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) {
                // Finds the nearest point of the box shrunk by the radius; only pixels farther
                // from it than the radius are cut, which rounds the corners. With radius 10 and
                // border 4, pixel (0,0) is measured from (10,10), about 14.1 away, and is left
                // out; (3,3) is about 9.9 away, more than 10 - 4, and gets the border colour. The
                // box must be wider and higher than twice the radius, or clamp gets its limits in
                // the wrong order.
                const int cx = std::clamp(x, radius, bw - 1 - radius),
                          cy = std::clamp(y, radius, bh - 1 - radius);
                const float d = std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy));
                if (d > static_cast<float>(radius)) continue;
                const bool edge = d > static_cast<float>(radius - borderWidth) || x < borderWidth ||
                                  y < borderWidth || x >= bw - borderWidth || y >= bh - borderWidth;
                set(x0 + x, y0 + y, edge ? border : fill);
            }
    }
    void star(int x0, int y0, int size, Color c) {
        // Ten corner points as x, y pairs, 36 degrees apart, by turns on the outer and the inner
        // radius. Taking off a quarter turn puts the first tip at the top, since y grows
        // downwards. For size 64 the radii are 32 and 14.4.
        std::array<float, 20> poly{};
        const float r = static_cast<float>(size) / 2;
        for (int i = 0; i < 10; ++i) {
            const float a =
                static_cast<float>(i) * std::numbers::pi_v<float> / 5 - std::numbers::pi_v<float> / 2;
            const float rr = i % 2 ? r * 0.45f : r;
            poly[static_cast<std::size_t>(i) * 2] = r + rr * std::cos(a);
            poly[static_cast<std::size_t>(i) * 2 + 1] = r + rr * std::sin(a);
        }
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float px0 = static_cast<float>(x) + 0.5f, py0 = static_cast<float>(y) + 0.5f;
                // Even-odd test: a ray runs from the pixel's centre to the right, and each outline
                // edge it crosses flips the answer. Starting j at 9 joins the last point to the
                // first.
                bool inside = false;
                for (int i = 0, j = 9; i < 10; j = i++) {
                    const float xi = poly[i * 2], yi = poly[i * 2 + 1], xj = poly[j * 2],
                                yj = poly[j * 2 + 1];
                    // The first half holds only if the edge's ends lie on different sides of the
                    // row, so yj - yi is not zero in the division after it.
                    if ((yi > py0) != (yj > py0) && px0 < (xj - xi) * (py0 - yi) / (yj - yi) + xi)
                        inside = !inside;
                }
                if (inside) set(x0 + x, y0 + y, c);
            }
    }
};

Ptr<Texture> gradient(int w, int h, Color top, Color bottom) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y) {
        // Runs from 0 in the top row to 1 in the last, so both given colours appear exactly; h
        // must be at least 2. With h = 256, row 51 has t = 0.2, and red going from 24 to 70 gives
        // 33.2, cut to 33.
        const float t = static_cast<float>(y) / static_cast<float>(h - 1);
        auto mix = [t](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * t);
        };
        for (int x = 0; x < w; ++x)
            c.set(x, y, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255});
    }
    return Texture::fromPixels(w, h, std::move(c.px));
}

// Regions of the demo atlas.
constexpr Rectangle kCard{0, 0, 96, 128}, kStar{96, 0, 64, 64}, kUp{0, 128, 192, 56}, kDown{0, 184, 192, 56},
    kTile{160, 0, 32, 32};

// The places drawn here must agree with the region rectangles above, or the cut-out textures show
// the wrong part.
Ptr<Texture> demoAtlas() {
    Canvas c(256, 256);
    c.box(0, 0, 96, 128, 10, {236, 220, 180, 255}, {120, 70, 30, 255}, 4);
    c.box(12, 14, 72, 72, 6, {90, 140, 200, 255}, {60, 60, 90, 255}, 2);
    c.star(36, 92, 24, {230, 170, 20, 255});
    c.star(96, 0, 64, {255, 210, 40, 255});
    c.box(0, 128, 192, 56, 18, {60, 150, 90, 255}, {20, 70, 40, 255}, 4);
    c.box(0, 184, 192, 56, 18, {40, 110, 60, 255}, {20, 60, 30, 255}, 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            c.set(160 + x, y, ((x / 8 + y / 8) % 2) ? Color{250, 250, 250, 255} : Color{200, 60, 60, 255});
    return Texture::fromPixels(c.w, c.h, std::move(c.px));
}

}  // namespace

DemoStage::DemoStage(engine::Stage& stage, engine::Juggler& juggler) : stage_(stage), juggler_(juggler) {
    root_ = std::make_shared<engine::Sprite>();
    stage_.addChild(root_);
    const float sw = stage_.stageWidth(), sh = stage_.stageHeight();

    // Four pixels of width are enough, because the colour changes only downwards and the image is
    // stretched to the stage.
    auto bg = std::make_shared<engine::Image>(gradient(4, 256, {24, 32, 64, 255}, {70, 40, 90, 255}));
    bg->setWidth(sw);
    bg->setHeight(sh);
    root_->addChild(bg);

    auto bar = std::make_shared<engine::Quad>(sw, 56, Color{10, 10, 20, 255});
    bar->setVertexColor(2, {40, 40, 80, 255});
    bar->setVertexColor(3, {40, 40, 80, 255});
    root_->addChild(bar);

    auto atlas = demoAtlas();
    auto card = Texture::fromRegion(atlas, kCard);
    for (int i = 0; i < 5; ++i) {
        auto img = std::make_shared<engine::Image>(card);
        img->setPosition(60 + static_cast<float>(i) * 112, 120);
        if (i == 4) img->setFilter(engine::ColorMatrix::greyscale());
        root_->addChild(img);
        // Each card starts 0.15 seconds after the one before it, so the row moves as a wave.
        juggler_.tween(img, 0.8,
                       {.properties = {{"y", 100}},
                        .transition = "easeInOut",
                        .delay = 0.15 * i,
                        .repeatCount = 0,
                        .reverse = true});
    }

    auto star = std::make_shared<engine::Image>(Texture::fromRegion(atlas, kStar));
    // The pivot is the middle of the 64 pixel star, so it turns on the spot and its position means
    // its centre. A full turn ends where it began, which hides the jump when the tween repeats.
    star->setPivotX(32);
    star->setPivotY(32);
    star->setPosition(sw - 120, 370);
    root_->addChild(star);
    juggler_.tween(star, 3.0,
                   {.properties = {{"rotation", 2 * std::numbers::pi_v<float>}}, .repeatCount = 0});

    // A strip of tiles scrolling through a clipped window.
    auto frame = std::make_shared<engine::Quad>(288, 96, Color{230, 230, 240, 255});
    frame->setPosition(sw - 336, 116);
    root_->addChild(frame);
    auto window = std::make_shared<engine::Sprite>();
    window->setPosition(sw - 332, 120);
    // The clip belongs to the window while the tween moves the strip inside it, so the opening
    // stands still. At 280x88, set 4 pixels in, it leaves an even rim of the 288x96 frame.
    window->setClipRect(Rectangle{0, 0, 280, 88});
    root_->addChild(window);
    auto strip = std::make_shared<engine::Sprite>();
    auto tile = Texture::fromRegion(atlas, kTile);
    // The tiles span 19 * 40 + 32 = 792 pixels. Moved by -520, the strip ends at 272, so the last
    // tile is fully inside the 280 pixel window.
    for (int i = 0; i < 20; ++i) {
        auto t = std::make_shared<engine::Image>(tile);
        t->setPosition(static_cast<float>(i) * 40, static_cast<float>(i % 2) * 24 + 16);
        strip->addChild(t);
    }
    window->addChild(strip);
    juggler_.tween(strip, 4.0, {.properties = {{"x", -520}}, .repeatCount = 0, .reverse = true});

    button_ =
        std::make_shared<engine::Button>(Texture::fromRegion(atlas, kUp), Texture::fromRegion(atlas, kDown));
    button_->setPosition(sw / 2 - 96, sh - 140);
    button_->setName("demoButton");
    root_->addChild(button_);
    // The listener holds a plain this, so the button must not fire once this object is gone; the
    // destructor disposes the tree it sits in.
    button_->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { onTriggered(); });

    lamp_ = std::make_shared<engine::Quad>(40, 40, Color{80, 80, 80, 255});
    lamp_->setPivotX(20);
    lamp_->setPivotY(20);
    lamp_->setPosition(sw / 2 + 150, sh - 112);
    root_->addChild(lamp_);
}

DemoStage::~DemoStage() {
    // Tweens hold their targets weakly; disposing makes them finish without touching anything.
    root_->removeFromParent(true);
}

void DemoStage::onTriggered() {
    ++clicks_;
    static constexpr std::array<std::uint32_t, 4> kColors{0xe04040, 0x40c040, 0x4080e0, 0xe0c020};
    // The counter has already gone up, so the first click picks entry 1 and the fourth comes back
    // to entry 0.
    lamp_->setColor(kColors[static_cast<std::size_t>(clicks_) % kColors.size()]);
    lamp_->setScale(1.6f);
    // Stops a tween still running from an earlier click; otherwise two of them would set the scale
    // at the same time.
    juggler_.removeTweens(lamp_.get());
    juggler_.tween(lamp_, 0.4, {.properties = {{"scale", 1}}, .transition = "easeOutBack"});
    // Only the first 12 clicks add a dot, while the count goes on. The dots start at the button's
    // left edge, and the last ends at 11 * 16 + 12 = 188, within its 192 pixels.
    if (dots_.size() < 12) {
        auto dot = std::make_shared<engine::Quad>(12, 12, Color{255, 255, 255, 255});
        dot->setPosition(stage_.stageWidth() / 2 - 96 + static_cast<float>(dots_.size()) * 16,
                         stage_.stageHeight() - 70);
        root_->addChild(dot);
        dots_.push_back(dot);
    }
}

}  // namespace app
