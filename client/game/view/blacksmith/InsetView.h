#pragma once
#include <array>
#include <memory>
#include <vector>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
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

class BallPane;

// The gem tab: the items with gem sockets, the five sockets of the shown item (none, empty, mounted or
// chosen gem), the gem picker, the mount button with its coin cost and the removal after a confirmation.
class InsetView : public com::view::View {
public:
    enum Statue { NoSocket = 0, Empty = 1, Mounted = 2, Chosen = 3 };
    struct Slot {
        std::shared_ptr<data::Goods> gem;  // the table row of a mounted gem, the owned stack of a chosen one
        Statue statue = NoSocket;
        int value = 0;
    };

    InsetView();

    engine::Ptr<render::EquipGrid> list_equip;
    engine::Ptr<BallPane> ballPane;
    engine::Ptr<pack::PackGrid> equip;
    std::array<engine::Ptr<pack::PackGrid>, 5> items;
    std::array<engine::Ptr<engine::TextField>, 5> itemTexts;
    engine::Ptr<engine::TextField> equipName, hero, heroName, spend;
    engine::Ptr<com::components::Scale9Button> strenthenScale9Button;

    void setData(const std::shared_ptr<data::WidgetData>& item);
    const std::array<Slot, 5>& slots() const { return slots_; }
    const std::shared_ptr<data::WidgetData>& shown() const { return shown_; }

    // The five slots of an item: mounted gems first, in the server's order, then its empty sockets.
    static std::array<Slot, 5> slotsOf(const data::WidgetData& item);
    static int gemBonus(const data::Goods& gem);
    static int mountCost(const std::array<Slot, 5>& slots);

    // A gem chosen in the picker; false with the tip when it is refused.
    bool chooseGem(const std::shared_ptr<data::WidgetData>& gem);
    void tapSocket(int i);
    void mount();

    void show() override;
    void addListenerHandler() override;

private:
    void showItem(const std::shared_ptr<data::WidgetData>& item);
    void drawSlots();
    void showPicker(bool on);
    void onGemChanged(engine::Event& e);

    std::shared_ptr<data::WidgetData> shown_;
    std::array<Slot, 5> slots_{};
};

}  // namespace game::view::blacksmith
