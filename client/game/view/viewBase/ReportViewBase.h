#pragma once
#include "client/com/view/View.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The arena's reports tab: one list of reports.
class ReportViewBase : public com::view::View {
public:
    ReportViewBase();

    engine::Ptr<engine::List> list_hero;
};

}  // namespace game::view::viewBase
