#pragma once
#include <vector>

#include "client/com/view/View.h"
#include "client/game/view/tavern/TavernData.h"
#include "engine/ui/List.h"

namespace game::view::tavern {

// The row of mercenary cells under the mercenaries tab. Its scroll position is kept for the process,
// across logins; each selection announces the selected record as "51" on the bus.
class MercenaryListRender : public com::view::View {
public:
    // Belongs to the device, not to the account: a logout keeps it.
    inline static double POSTION = 0;

    MercenaryListRender();

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;

    void updateMercenaryList(const std::vector<TavernData::Mercenary>& list);
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    void updateItem(const TavernData::Mercenary& record);
    static void stopAllSound();

    engine::Ptr<engine::List> list_hero;
    int _selectedIndex = 0;
    // The selection clip "effect_012" that all cells share.
    engine::Ptr<engine::DisplayObject> selectedAnimation;

private:
    void onChange(engine::Event& event);
    void onScroll(engine::Event& event);
    void announce();
    std::vector<TavernData::Mercenary> records_;
};

}  // namespace game::view::tavern
