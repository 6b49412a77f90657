#pragma once
#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// One line of the unlock popup: the new marker and the text.
class DisparkRenderBase : public com::view::View {
public:
    DisparkRenderBase();

    engine::Ptr<engine::TextField> txtContent;
    engine::Ptr<engine::Image> newBtn;
};

}  // namespace game::view::viewBase
