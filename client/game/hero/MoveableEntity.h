#pragma once
#include <memory>

#include "engine/anim/IAnimatable.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Sprite.h"
#include "engine/signal/Signal.h"

namespace game::hero {

// A display container that walks towards a target at a fixed speed on the frame clock and keeps its
// siblings drawn in order of height (lower y first).
class MoveableEntity : public engine::Sprite, public engine::IAnimatable {
public:
    MoveableEntity();

    // Starts a move towards (target.x + gapx, target.y + gapy), re-read every frame.
    void moveto(const engine::Ptr<engine::DisplayObject>& target, int gapx = 0, int gapy = 0);
    void advanceTime(double time) override;
    void dispose() override;

    bool isMove = false;
    double speed = 0;  // design units per millisecond of battle time
    float hitWidth = 0;
    float hitHeight = 0;
    engine::Signal<MoveableEntity&> moveComplete;

    // Sorts the children of a container by y, ascending.
    static void sortByY(engine::DisplayObjectContainer& layer);

protected:
    engine::Ptr<engine::DisplayObject> moveTarget() const { return target_.lock(); }
    void step(double time);

private:
    std::weak_ptr<engine::DisplayObject> target_;
    int gapx_ = 0;
    int gapy_ = 0;
    float startX_ = 0;
    float startY_ = 0;
};

}  // namespace game::hero
