#pragma once
#include <memory>
#include <vector>

#include "client/game/view/viewBase/BallPaneBase.h"

namespace game::data {
class WidgetData;
}

namespace game::view::blacksmith {

// The gem picker of the mount tab, shown in the place of the item list: the owned gem stacks in a
// virtual grid of 3 x 3 cells, strongest first. It dispatches "change" with the gem chosen (a
// WidgetData) when the selection moves to another gem, and "close" from its button.
class BallPane : public viewBase::BallPaneBase {
public:
    static constexpr int MIN_CELLS = 9;
    static constexpr const char* CLOSE = "close";

    BallPane();

    // Owned gems (bag tab 2, sort 4) by quality, level, type and experience, each descending, padded with
    // empty filler items to a full grid.
    static std::vector<std::shared_ptr<data::WidgetData>> gemList();
    void setBallListData();

    void show() override;
    void addListenerHandler() override;
    void dispose() override;

private:
    void onChange(engine::Event& e);
    int selected_ = -1;
    bool restoring_ = false;
};

}  // namespace game::view::blacksmith
