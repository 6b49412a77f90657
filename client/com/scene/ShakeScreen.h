#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/anim/IAnimatable.h"
#include "engine/display/DisplayObject.h"

namespace com::scene {

// Shakes a display object up and down on the frame clock (the battle scene on a critical hit); it
// always ends with the target at y = 0.
class ShakeScreen : public engine::IAnimatable, public std::enable_shared_from_this<ShakeScreen> {
public:
    static constexpr std::array<float, 8> offsets = {-16, 16, -12, 12, -8, 8, -4, 4};

    explicit ShakeScreen(const engine::Ptr<engine::DisplayObject>& target, double seconds = 1);

    void start();
    void advanceTime(double elapsed) override;
    bool isComplete() const override { return done_; }

private:
    void finish();

    std::weak_ptr<engine::DisplayObject> target_;
    double duration_;
    double elapsed_ = 0;
    std::int64_t lastStepMs_ = 0;
    int step_ = 0;
    bool done_ = false;
};

}  // namespace com::scene
