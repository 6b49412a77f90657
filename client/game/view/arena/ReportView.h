#pragma once
#include <any>
#include <vector>

#include "client/game/view/viewBase/ReportViewBase.h"

namespace game::view::arena {

// The reports tab: the manager's reports, latest first.
class ReportView : public viewBase::ReportViewBase {
public:
    void init() override;
    void show() override;
    void dispose() override;

private:
    void onReports(const std::vector<std::any>& args);
};

}  // namespace game::view::arena
