#pragma once
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"

namespace game::view::viewBase {

// A formation cell: its invisible tap area, the base plate and the add mark.
class EmbattleGridBase : public com::view::View {
public:
    static constexpr float WIDTH = 120;
    static constexpr float HEIGHT = 90;
    EmbattleGridBase();

    engine::Ptr<engine::Button> empty_ico;
    engine::Ptr<engine::Button> btn_add;
    engine::Ptr<engine::Image> addIamge;
};

}  // namespace game::view::viewBase
