#pragma once
#include "client/com/dialog/Dialog.h"
#include "client/game/scene/world/MainMapFigthView.h"
#include "client/game/scene/world/MapItemList.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"

namespace game::view::viewBase {

// The chapter map dialog: frame, viewport mask, index strip, arrows, close button and the stage panel.
class MainMapDialogBase : public com::dialog::Dialog {
public:
    MainMapDialogBase();

    engine::Ptr<engine::Scale9Image> bg;
    engine::Ptr<engine::Scale9Image> maskMap;
    engine::Ptr<scene::world::MapItemList> mapItem;
    engine::Ptr<engine::Button> btn_close, lastBtn, nextBtn;
    engine::Ptr<scene::world::MainMapFigthView> figthView;
};

}  // namespace game::view::viewBase
