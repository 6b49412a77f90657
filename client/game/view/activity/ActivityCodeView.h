#pragma once
#include <string>

#include "client/game/view/activity/IActivity.h"
#include "client/game/view/viewBase/ActivityLayouts.h"

namespace game::view::activity {

// Redeems a gift code: the typed code, trimmed and of any length (the server sets no limit), goes to
// the server; the reply shows as a tip and a redeemed code empties the field.
class ActivityCodeView : public viewBase::ActivityCodeViewBase, public IActivity {
public:
    // Nothing to show or scroll: the page is the code field.
    void setData(const std::any&) override {}
    void setScrollToPageIndex(int) override {}

    void init() override;
    void addListenerHandler() override;
    void show() override;

    // The code that a typed text sends: trimmed; empty when nothing is left.
    static std::string codeOf(const std::string& typed);

private:
    void onOk(engine::Event& event);
    void onReply(engine::Event& event);
};

}  // namespace game::view::activity
