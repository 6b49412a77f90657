#pragma once
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The hero atlas: a framed grid of hero cells under its title, and the close button.
class PictureViewBase : public com::dialog::TabDialog {
public:
    static constexpr float WIDTH = 760, HEIGHT = 560;

    PictureViewBase();

    engine::Ptr<engine::List> list_pic;
    engine::Ptr<engine::Button> btn_close;
};

}  // namespace game::view::viewBase
