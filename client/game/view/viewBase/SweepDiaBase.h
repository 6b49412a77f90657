#pragma once
#include "client/com/dialog/Dialog.h"
#include "engine/ui/List.h"

namespace com::components {
class Scale9Button;
}

namespace game::view::viewBase {

// The sweep results dialog: its frame with the title plate, the list of runs and the button under it.
class SweepDiaBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 600;
    static constexpr float HEIGHT = 618;
    SweepDiaBase();

    engine::Ptr<engine::List> list_CarryOut;
    engine::Ptr<com::components::Scale9Button> ok_Scale9Button;
};

}  // namespace game::view::viewBase
