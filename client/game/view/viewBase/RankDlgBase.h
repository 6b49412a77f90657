#pragma once
#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The rankings: honour and wealth tabs, two lists in one place, the close button; the own row goes below.
class RankDlgBase : public com::dialog::TabDialog {
public:
    static constexpr float LIST_X = 160, LIST_Y = 72, LIST_W = 720, LIST_H = 372;

    RankDlgBase();

    engine::Ptr<com::components::TabButton> tab_1, tab_2;
    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<engine::List> list_pvp, list_rich;

    void dispose() override;
};

}  // namespace game::view::viewBase
