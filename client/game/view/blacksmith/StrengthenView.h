#pragma once
#include <array>
#include <memory>
#include <vector>

#include "client/game/view/blacksmith/StrengthenRule.h"
#include "client/game/view/viewBase/StrengthenBase.h"
#include "engine/anim/DelayedCall.h"

namespace game::data {
class Goods;
class WidgetData;
}  // namespace game::data

namespace game::view::blacksmith {

// The strengthen tab: a grid of strengthenable items, the chosen item's slot, three stone slots with a
// stone picker, the preview of rate, gain and coin cost, and the cool-down with its diamond price.
class StrengthenView : public viewBase::StrengthenBase {
public:
    StrengthenView();

    // Chooses an owned item and shows the grid page that holds it.
    void setData(const std::shared_ptr<data::WidgetData>& item);
    void refresh();
    const std::shared_ptr<data::WidgetData>& equipData() const { return equipData_; }
    const std::array<std::shared_ptr<data::Goods>, 3>& stoneList() const { return stoneList_; }
    const std::vector<std::shared_ptr<data::WidgetData>>& equipDataList() const { return equipDataList_; }
    // Cool-down seconds still to count down (the next tick shows them).
    int cdTime() const { return cdTime_; }
    // The success rate of the chosen item with the stones in the slots (0 without an item).
    int updateRate() const;
    // The diamond price of the cool-down last shown.
    int cost_diamond = 0;
    // The grid page of the item chosen last (12 cells a page).
    int gridPage() const { return gridPage_; }

    void show() override;
    void addListenerHandler() override;
    void dispose() override;

    // The items the grid lists, sorted, padded with empty records to a page.
    static std::vector<std::shared_ptr<data::WidgetData>> strengthenable();

private:
    void choose(const std::shared_ptr<data::WidgetData>& item);
    void updateDataToDisplay();
    void drawSlots();
    void showPicker(bool on);
    void selectedStone(const std::shared_ptr<data::Goods>& stone);
    void okButtonHdr();
    void startCoolDown(int seconds);
    void updateTime();
    void onCoolDown(engine::Event& e);
    void onStrengthenNotify(engine::Event& e);
    void onStoneSelect(engine::Event& e);
    void onListChange(engine::Event& e);
    int indexOf(const std::shared_ptr<data::WidgetData>& item) const;
    void onSlotTap(engine::Event& e);
    StrengthenRule::Stones stoneTypes() const;

    std::shared_ptr<data::WidgetData> equipData_;
    std::array<std::shared_ptr<data::Goods>, 3> stoneList_;
    std::vector<std::shared_ptr<data::WidgetData>> equipDataList_;
    int gridPage_ = 0;
    bool selecting_ = false;
    int cdTime_ = 0;
    engine::Ptr<engine::DelayedCall> tick_;
};

}  // namespace game::view::blacksmith
