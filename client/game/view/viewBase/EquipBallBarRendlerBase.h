#pragma once
#include <array>

#include "client/com/view/View.h"
#include "engine/display/Image.h"

namespace game::view::viewBase {

// The gem bar's layout: five sockets side by side, each a background bg_i, an open mark ad_i and a lock
// no_i (which also shows a mounted gem). All fifteen pictures show at first.
class EquipBallBarRendlerBase : public com::view::View {
public:
    EquipBallBarRendlerBase();

    std::array<engine::Ptr<engine::Image>, 5> bg, ad, no;
};

}  // namespace game::view::viewBase
