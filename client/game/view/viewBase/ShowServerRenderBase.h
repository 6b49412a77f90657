#pragma once
#include "engine/core/Ptr.h"
#include "engine/ui/ListItemRenderer.h"

namespace engine {
class Image;
class Scale9Image;
class TextField;
}  // namespace engine

namespace game::view::viewBase {

// One row of the server list, 357 × 69: a frame, the bar, the server's name and three status marks
// (new, hot, about to open), all hidden.
class ShowServerRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 357;
    static constexpr float HEIGHT = 69;
    ShowServerRenderBase();

    engine::Ptr<engine::Scale9Image> bgImage;
    engine::Ptr<engine::TextField> txt_name;
    engine::Ptr<engine::Image> tag_new;
    engine::Ptr<engine::Image> tag_hot;
    engine::Ptr<engine::Image> tag_afterOpen;
};

}  // namespace game::view::viewBase
