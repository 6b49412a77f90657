#pragma once
#include <array>
#include <memory>
#include <vector>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "client/game/view/blacksmith/StrengthenRule.h"
#include "engine/anim/DelayedCall.h"
#include "engine/text/TextField.h"

namespace game::data {
class Goods;
class WidgetData;
}  // namespace game::data
namespace game::view::pack {
class PackGrid;
}
namespace game::view::blacksmith::render {
class EquipGrid;
}

namespace game::view::blacksmith {

// The strengthen tab: a grid of strengthenable items, the chosen item's slot, three stone slots with a
// stone picker, the preview of rate, gain and coin cost, and the cool-down with its diamond price.
class StrengthenView : public com::view::View {
public:
    StrengthenView();

    engine::Ptr<render::EquipGrid> gridPane;
    std::vector<engine::Ptr<pack::PackGrid>> picker;
    engine::Ptr<pack::PackGrid> equip;
    std::array<engine::Ptr<pack::PackGrid>, 3> stones;
    engine::Ptr<engine::Sprite> stonePane;
    engine::Ptr<com::components::Scale9Button> strenthenScale9Button, cancelScale9Button;
    engine::Ptr<engine::TextField> nameLabel, attack, hp, addAttack, addHp, successRatioLabel, spend1, spend2,
        hero, heroName, heroTime;

    // Chooses an owned item and shows the grid page that holds it.
    void setData(const std::shared_ptr<data::WidgetData>& item);
    void refresh();
    const std::shared_ptr<data::WidgetData>& equipData() const { return equipData_; }
    // The selection clip of the stone cell tapped last (null before the first tap).
    const engine::Ptr<engine::DisplayObject>& stoneMarker() const { return stoneMarker_; }
    const std::array<std::shared_ptr<data::Goods>, 3>& stoneList() const { return stoneList_; }
    const std::vector<std::shared_ptr<data::WidgetData>>& equipDataList() const;
    int cdTime() const;
    int gridPage() const;

    void show() override;
    void addListenerHandler() override;
    void dispose() override;

    // The items the grid lists, sorted, padded with empty records to a page.
    static std::vector<std::shared_ptr<data::WidgetData>> strengthenable();

private:
    void choose(const std::shared_ptr<data::WidgetData>& item);
    void updateDataToDisplay();
    void drawSlots();
    void fillPicker();
    void showPicker(bool on);
    void selectedStone(const std::shared_ptr<data::Goods>& stone);
    void okButtonHdr();
    void startCoolDown(int seconds);
    void updateTime();
    void onCoolDown(engine::Event& e);
    void onStrengthenNotify(engine::Event& e);
    void onStoneTap(engine::Event& e);
    void onSlotTap(engine::Event& e);
    StrengthenRule::Stones stoneTypes() const;

    std::shared_ptr<data::WidgetData> equipData_;
    std::array<std::shared_ptr<data::Goods>, 3> stoneList_;
    std::vector<std::shared_ptr<data::Goods>> stoneRows_;
    double deadline_ = 0;
    engine::Ptr<engine::DelayedCall> tick_;
    engine::Ptr<engine::DisplayObject> stoneMarker_;
};

}  // namespace game::view::blacksmith
