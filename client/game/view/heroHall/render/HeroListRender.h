#pragma once
#include <memory>
#include <vector>

#include "client/com/view/View.h"
#include "engine/ui/List.h"

namespace game::data {
class HeroData;
}

namespace game::view::heroHall::render {

class HeroIconRender;

// The paged row of owned heroes under the hero hall: heroes by power, empty slots up to the slot count,
// then a cell buying the next slot while one has a price. Choosing an owned hero fires "41". A virtual
// list: only the cells in view exist, and one selection clip goes to the chosen hero's cell.
class HeroListRender : public com::view::View {
public:
    using Hero = std::shared_ptr<game::data::HeroData>;
    static constexpr float CELL = 100;
    // The row's scroll position, kept across openings and logins (it belongs to the device).
    inline static float POSTION = 0;

    explicit HeroListRender(bool isDragEnable = false);

    engine::Ptr<engine::List> list_hero;
    engine::Ptr<engine::DisplayObject> selectedAnimation;
    int _selectedIndex = 0;

    // The cells the list shows: owned heroes by power (descending), blank heroes up to the slot count,
    // a buy-slot cell (id -1) when the next slot has a price.
    static std::vector<Hero> content();
    void updateHeroList();
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    void updateItem(const Hero& hero);
    void stopAllSound();
    // Builds the list now when it has not been built yet.
    virtual void validate();
    // The i-th cell of the list's view port.
    engine::Ptr<HeroIconRender> getChildItem(std::size_t i);
    void setSize(float width, float height);
    void buyHeroGrid();

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;

protected:
    // How a twin list differs from the hall's.
    struct Shape {
        float cellWidth = CELL, cellHeight = CELL;
        bool fillAtInit = true;          // the hall's list fills at once, the formation's on the stage
        bool keepDialogsVisible = true;  // the buy-slot confirm keeps every open dialog shown under it
    };
    HeroListRender(bool isDragEnable, Shape shape);
    // The kept scroll position, one per class.
    virtual float& position() { return POSTION; }
    virtual engine::Ptr<HeroIconRender> makeCell(const engine::Ptr<engine::DisplayObject>& clip);

private:
    void onChange(engine::Event& e);
    void onGridBought(engine::Event& e);
    void onScroll(engine::Event& e);
    Shape shape_;
};

}  // namespace game::view::heroHall::render
