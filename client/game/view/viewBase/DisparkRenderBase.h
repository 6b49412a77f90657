#pragma once
#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::manager {
class AssetMgr;
}

namespace game::view::viewBase {

// One line of the unlock popup: the new marker and the text.
class DisparkRenderBase : public com::view::View {
public:
    DisparkRenderBase();

    // The shared asset manager, where the layout's textures are looked up by name.
    engine::Ptr<manager::AssetMgr> assetMgr() const;

    engine::Ptr<engine::TextField> txtContent;
    engine::Ptr<engine::Image> newBtn;
};

}  // namespace game::view::viewBase
