#pragma once
#include <random>
#include <string>

#include "engine/anim/DelayedCall.h"
#include "engine/anim/IAnimatable.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game::view::city {

// A cloud drifting right over the town, 0.5 units a frame; past the right edge it waits up to ten
// seconds and comes back from the left at a new height.
class Cloud : public engine::Sprite, public engine::IAnimatable {
public:
    static constexpr float SPEED = 0.5f;
    static constexpr int Y = 230;
    static constexpr double DELAY = 10;

    Cloud(int w, int h, const std::string& assets);
    void play();
    void stop();
    void advanceTime(double) override;
    void dispose() override;
    const engine::Ptr<engine::Image>& image() const { return image_; }
    // A source of random numbers in [0, 1) (tests fix it).
    std::function<double()> random;

private:
    double rand01();

    engine::Ptr<engine::Image> image_;
    int w_, h_;
    engine::Ptr<engine::DelayedCall> back_;
};

}  // namespace game::view::city
