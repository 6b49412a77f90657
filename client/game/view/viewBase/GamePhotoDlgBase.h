#pragma once
#include "client/com/dialog/TabDialog.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The avatar picker: a framed grid of avatar cells under its title; no close button.
class GamePhotoDlgBase : public com::dialog::TabDialog {
public:
    static constexpr float WIDTH = 720, HEIGHT = 480;

    GamePhotoDlgBase();

    engine::Ptr<engine::TextField> txt_name;
    engine::Ptr<engine::List> list_bag;
};

}  // namespace game::view::viewBase
