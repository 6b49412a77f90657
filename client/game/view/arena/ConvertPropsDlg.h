#pragma once
#include "client/game/view/widget/EquipInfoDlg.h"

namespace game::view::arena {

// The purchase of one honour-exchange offer: the item popup's panel with the item, its description and
// the OK button labelled with the price; the server decides whether the honour suffices. It keeps the
// popup's opening, closing and stage entry, and builds no side panel.
class ConvertPropsDlg : public widget::EquipInfoDlg {
public:
    void init() override;
    void show() override;
    // The purchase of the offer.
    void onChangeForgeViewHandler() override;

private:
    std::int32_t type_ = 0;
};

}  // namespace game::view::arena
