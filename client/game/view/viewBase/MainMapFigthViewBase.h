#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The stage panel over the map viewport: name, stamina cost, stars, enemies, loot, mode toggle, sweep
// and fight buttons, close button.
class MainMapFigthViewBase : public com::view::View {
public:
    MainMapFigthViewBase();

    engine::Ptr<engine::Scale9Image> bgImage3, bgImage1;
    engine::Ptr<engine::TextField> txt_pointName, txt_power, txt_powerNum, txt_zheng, txt_goods, txt_quang,
        txt_quangNum;
    engine::Ptr<engine::Image> star_0, star_1, star_2;
    engine::Ptr<engine::List> list_monster, list_goods;
    engine::Ptr<com::components::Scale9Button> noamBtn_Scale9Button, emBtn_Scale9Button, sdBtns_Scale9Button,
        sdBtn_Scale9Button, figthBtn_Scale9Button;
    engine::Ptr<engine::Button> btn_close;
};

}  // namespace game::view::viewBase
