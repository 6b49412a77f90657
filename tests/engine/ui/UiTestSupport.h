/*
 * Drives a stage with made-up touches and clock steps, and supplies list rows that count the
 * callbacks they receive. Touches reach the stage at once while time passes only through step, so
 * the way the helpers interleave the two sets how fast a gesture looks.
 */
#pragma once
#include <any>
#include <string>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/ListItemRenderer.h"

namespace uitest {

// A row of a fixed size that counts how often it was drawn.
class Row : public engine::ListItemRenderer {
public:
    Row(float w, float h) {
        setSize(w, h);
        bg = std::make_shared<engine::Quad>(w, h, engine::Color{40, 40, 40, 255});
        addChild(bg);
    }
    int draws = 0;
    int selectionChanges = 0;
    std::shared_ptr<engine::Quad> bg;
    // The row's data must hold exactly an int; anything else makes any_cast throw
    // std::bad_any_cast.
    int value() const { return std::any_cast<int>(data()); }

protected:
    void onDataChanged() override { ++draws; }
    void onSelectedChanged() override { ++selectionChanges; }
};

inline void step(engine::Stage& stage, int frames = 1) {
    for (int i = 0; i < frames; ++i) stage.advanceTime(1.0 / 24);
}

// A press at `from`, moves to `to` one frame apart, release.
inline void swipe(engine::Stage& stage, engine::Point from, engine::Point to, int moves,
                  bool restBeforeRelease) {
    stage.processTouch(engine::TouchPhase::Began, from.x, from.y);
    // With moves = 4, t runs 0.25, 0.5, 0.75, 1, so the last move lands on `to`. With moves = 0
    // the loop is skipped, which also avoids the division by zero, and the release follows the
    // press directly.
    for (int i = 1; i <= moves; ++i) {
        step(stage);
        float t = static_cast<float>(i) / static_cast<float>(moves);
        stage.processTouch(engine::TouchPhase::Moved, from.x + (to.x - from.x) * t,
                           from.y + (to.y - from.y) * t);
    }
    // Six frames hold the finger still for 6/24 = 0.25 s between the last move and the release.
    if (restBeforeRelease) step(stage, 6);
    stage.processTouch(engine::TouchPhase::Ended, to.x, to.y);
}

inline void tap(engine::Stage& stage, float x, float y) {
    stage.processTouch(engine::TouchPhase::Began, x, y);
    stage.processTouch(engine::TouchPhase::Ended, x, y);
}

}  // namespace uitest
