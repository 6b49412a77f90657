#pragma once
#include <array>
#include <memory>

#include "client/com/view/View.h"
#include "engine/display/Image.h"

namespace game::data {
class WidgetData;
}

namespace game::view::widget {

// Five gem sockets of an item: locked, open, or holding the k-th mounted gem.
class EquipBallBarRendler : public com::view::View {
public:
    explicit EquipBallBarRendler(float scale = 0.6f);

    std::array<engine::Ptr<engine::Image>, 5> bg, ad, no;

    void updata(const game::data::WidgetData& item);
};

}  // namespace game::view::widget
