#pragma once
#include <memory>

#include "client/game/view/viewBase/BlacksmithDialogBase.h"

namespace game::data {
class WidgetData;
}

namespace game::view::blacksmith {

class StrengthenView;

// The smithy: the strengthen tab (unlock id 1) and the gem tab (unlock id 17). Opened with nothing, 0,
// or {"tab", "data"}: the tab to show and an owned item to choose in it.
class BlacksmithDialog : public viewBase::BlacksmithDialogBase {
public:
    static constexpr int TAB_UNLOCK[2] = {1, 17};

    BlacksmithDialog();

    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;
    std::vector<TabReference> listTabReference() override;
    void select(int index) override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void init() override;
    void dispose() override;
    // Shown again over the strengthen tab: the picker's owned counts are read again.
    void setVisible(bool visible) override;

    engine::Ptr<StrengthenView> strengthenView() const;
    int curPage() const { return curPage_; }

private:
    int curPage_ = 0;
    bool gating_ = false;
    std::shared_ptr<data::WidgetData> pending_;
};

}  // namespace game::view::blacksmith
