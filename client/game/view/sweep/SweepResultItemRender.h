#pragma once
#include "client/game/view/viewBase/SweepItemRenderBase.h"

namespace game::view::sweep {

// A dropped item of a sweep run: the item's picture in its quality frame. Its item is a Goods row.
class SweepResultItemRender : public viewBase::SweepItemRenderBase {
public:
    SweepResultItemRender();

protected:
    void onDataChanged() override;
};

}  // namespace game::view::sweep
