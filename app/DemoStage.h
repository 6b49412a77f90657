#pragma once
#include <vector>

#include "engine/anim/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace app {

// A small scene that shows the engine at work until the game's own root replaces it: a gradient
// background, cards from one generated atlas (one through a greyscale filter), a spinning star, a strip
// scrolling inside a clip rectangle and a button that counts clicks.
class DemoStage {
public:
    DemoStage(engine::Stage& stage, engine::Juggler& juggler);
    ~DemoStage();
    DemoStage(const DemoStage&) = delete;
    DemoStage& operator=(const DemoStage&) = delete;

    int clicks() const { return clicks_; }
    const engine::Ptr<engine::Button>& button() const { return button_; }

private:
    void onTriggered();

    engine::Stage& stage_;
    engine::Juggler& juggler_;
    engine::Ptr<engine::Sprite> root_;
    engine::Ptr<engine::Button> button_;
    engine::Ptr<engine::Quad> lamp_;
    std::vector<engine::Ptr<engine::Quad>> dots_;
    int clicks_ = 0;
};

}  // namespace app
