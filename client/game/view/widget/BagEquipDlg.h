#pragma once
#include <memory>
#include <vector>

#include "client/game/view/viewBase/BagEquipDlgBase.h"

namespace game::data {
class HeroData;
class WidgetData;
}  // namespace game::data

namespace game::view::widget {

class EquipBallBarRendler;
class EquipStatPanel;

// Choosing an item for an empty slot: the owned items that fit (highest limit level first), a get-more
// cell and empty cells; the chosen item's details beside the hero's stats; the main button puts it on.
class BagEquipDlg : public viewBase::BagEquipDlgBase {
public:
    static constexpr std::size_t MIN_CELLS = 12;

    BagEquipDlg();

    engine::Ptr<EquipBallBarRendler> _equipBallBar;

    std::shared_ptr<game::data::WidgetData> _herowidgetData, _widgetData;
    std::shared_ptr<game::data::HeroData> _heroData;
    std::vector<std::shared_ptr<game::data::WidgetData>> equipDataList;

    // The cells for a slot of a hero.
    static std::vector<std::shared_ptr<game::data::WidgetData>> cellsFor(const game::data::WidgetData& slot,
                                                                         const game::data::HeroData& hero);
    void initEquipDataList();
    void update();

    void init() override;
    void addListenerHandler() override;
    // The selection clip "effect_012", one for all the cells.
    engine::Ptr<engine::DisplayObject> _selectedAnimation;

    void show() override;
    // Shown again when a dialog over it (the better-equipment guide) closes: the cells are built anew.
    void setVisible(bool visible) override;
    void dispose() override;

private:
    void onEquipListChange(engine::Event& e);
    void replaceHandler(engine::Event& e);
    void choose(const std::shared_ptr<game::data::WidgetData>& record);
};

}  // namespace game::view::widget
