#pragma once
#include "client/com/view/View.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The arena's honour-exchange tab: one list of offer cells.
class ConvertViewBase : public com::view::View {
public:
    ConvertViewBase();

    engine::Ptr<engine::List> list_hero;
};

}  // namespace game::view::viewBase
