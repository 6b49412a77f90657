#pragma once
#include "client/game/view/viewBase/RichItemRenderBase.h"

namespace game::view::luckyStar {

// A rich-list row: the player, the middle number (`values`) and the right one (`sum`).
class RichItemRender : public viewBase::RichItemRenderBase {
protected:
    void onDataChanged() override;
};

}  // namespace game::view::luckyStar
