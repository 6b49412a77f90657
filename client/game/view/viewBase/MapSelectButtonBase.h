#pragma once
#include "client/com/view/View.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The pointer of the chapter index strip with the current chapter's label.
class MapSelectButtonBase : public com::view::View {
public:
    MapSelectButtonBase();
    engine::Ptr<engine::TextField> txt;
};

}  // namespace game::view::viewBase
