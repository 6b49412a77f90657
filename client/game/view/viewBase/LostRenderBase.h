#pragma once
#include "client/com/components/Scale9Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::manager {
class AssetMgr;
}

namespace game::view::viewBase {

// One hint row of the lose dialog: a frame, the item picture with its quality and level, the hint text and
// the go-to button.
class LostRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float kWidth = 684, kHeight = 126;
    LostRenderBase();

    // The shared asset manager, where the layout's textures are looked up by name.
    engine::Ptr<manager::AssetMgr> assetMgr() const;

    engine::Ptr<engine::Scale9Image> bgImage;
    engine::Ptr<engine::Image> icon, quality;
    engine::Ptr<engine::TextField> txt_des, txt_level;
    engine::Ptr<com::components::Scale9Button> ok_Scale9Button;
};

}  // namespace game::view::viewBase
