#pragma once
#include <map>

#include "client/com/view/View.h"
#include "client/game/view/viewBase/MapSelectButtonBase.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The chapter index strip: eight labels above the marker (txt_1..txt_8), six below (txt_10..txt_15).
class MapItemListBase : public com::view::View {
public:
    MapItemListBase();
    std::map<int, engine::Ptr<engine::TextField>> labels;
    engine::Ptr<engine::TextField> label(int n) const;
    engine::Ptr<MapSelectButtonBase> itemBtn;
};

}  // namespace game::view::viewBase
