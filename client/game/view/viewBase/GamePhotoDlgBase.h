#pragma once
#include "client/com/dialog/TabDialog.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The avatar picker: a framed grid of avatar cells under its title; no close button.
class GamePhotoDlgBase : public com::dialog::TabDialog {
public:
    static constexpr float WIDTH = 720, HEIGHT = 480;
    // Room for six cells of 84 a row, 5 apart, and not for a seventh.
    static constexpr float LIST_W = 6 * 84 + 5 * 5 + 4;

    GamePhotoDlgBase();

    engine::Ptr<engine::TextField> txt_name;
    engine::Ptr<engine::List> list_bag;
};

}  // namespace game::view::viewBase
