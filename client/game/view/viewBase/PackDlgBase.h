#pragma once

#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"

namespace com::components {
class PageList;
}

namespace game::view::viewBase {

// The bag's layout: 820 x 540, the title, the three tabs, the page carousel of cell grids, the five page
// marks `page1`..`page5`, the page arrows, the sell, OK and cancel buttons and the close button.
class PackDlgBase : public com::dialog::TabDialog {
public:
    PackDlgBase();

    std::array<engine::Ptr<com::components::TabButton>, 3> tabs;
    engine::Ptr<engine::Button> btn_close;
    std::array<engine::Ptr<engine::Image>, 5> pages;
    engine::Ptr<com::components::Scale9Button> sell_Scale9Button, ok_Scale9Button, cancel_Scale9Button;
    // The carousel of the two pages, clipped to the grid area.
    engine::Ptr<com::components::PageList> pageList;
    static constexpr float GRID_X = 40, GRID_Y = 80, GRID_W = 746, GRID_H = 354;
};

}  // namespace game::view::viewBase
