#pragma once
#include <array>
#include <memory>
#include <vector>

#include "client/game/view/blacksmith/render/EmbedBallItem.h"
#include "client/game/view/viewBase/InsetViewBase.h"

namespace game::data {
class Goods;
class WidgetData;
}  // namespace game::data

namespace game::view::blacksmith {

// The gem tab: the items with gem sockets, the five sockets of the shown item (none, empty, mounted or
// chosen gem), the gem picker, the mount button with its coin cost and the removal after a confirmation.
class InsetView : public viewBase::InsetViewBase {
public:
    using Statue = render::EmbedBallItem::Statue;
    using enum render::EmbedBallItem::Statue;
    using Slot = render::EmbedBallItem::Slot;

    InsetView();

    void setData(const std::shared_ptr<data::WidgetData>& item);
    const std::array<Slot, 5>& slots() const { return slots_; }
    const std::shared_ptr<data::WidgetData>& shown() const { return shown_; }
    const std::vector<std::shared_ptr<data::WidgetData>>& equipList() const { return equipList_; }

    // The five slots of an item: mounted gems first, in the server's order, then its empty sockets.
    static std::array<Slot, 5> updateBall(const data::WidgetData& item);
    static int gemBonus(const data::Goods& gem);
    static int mountCost(const std::array<Slot, 5>& slots);

    // A gem chosen in the picker; false with the tip when it is refused.
    bool chooseGem(const std::shared_ptr<data::WidgetData>& gem);
    void tapSocket(int i);
    void mount();

    void show() override;
    void addListenerHandler() override;
    void dispose() override;

private:
    void onListChange(engine::Event& e);
    int indexOf(const std::shared_ptr<data::WidgetData>& item) const;
    void showItem(const std::shared_ptr<data::WidgetData>& item);
    void drawSlots();
    void showPicker(bool on);
    void onGemChanged(engine::Event& e);

    std::shared_ptr<data::WidgetData> shown_;
    std::vector<std::shared_ptr<data::WidgetData>> equipList_;
    bool selecting_ = false;
    std::array<Slot, 5> slots_{};
};

}  // namespace game::view::blacksmith
