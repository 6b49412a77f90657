#pragma once

#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The achievement row skin, shared by the achievement list and the reached banner: emblem in its frame,
// name over description, and the reward with its frame, soul mark, claim label and count. Only the row
// frame and the description strip take touches.
class ListItemRenderBase : public engine::Sprite {
public:
    static constexpr float WIDTH = 820, HEIGHT = 100;

    ListItemRenderBase();

    engine::Ptr<engine::Image> icon, goodsIcon, quality, hun, okReceive;
    engine::Ptr<engine::Scale9Image> bgImage;
    engine::Ptr<engine::TextField> title, caption, values;
};

}  // namespace game::view::viewBase
