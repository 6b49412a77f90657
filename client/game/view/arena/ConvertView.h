#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "client/com/view/View.h"
#include "engine/ui/ListItemRenderer.h"

namespace engine {
class Button;
class Image;
class List;
class TextField;
}  // namespace engine
namespace game::data {
class Goods;
}

namespace game::view::arena {

// One offer of the honour exchange: the item and its price in honour.
struct ConvertEntry {
    std::shared_ptr<data::Goods> widget;
    std::int32_t price = 0;
};

// One offer cell: the item square (icon in its quality frame, soul mark for hero souls), name and price.
class ConvertItemView : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 175;
    static constexpr float HEIGHT = 205;
    ConvertItemView();
    engine::Ptr<engine::TextField> txtName, txtFightNum;
    engine::Ptr<engine::Button> bg;
    engine::Ptr<engine::Image> ico, head, hun;

    static bool isHeroSoul(std::int32_t type) { return type > 30000 && type < 40000; }

protected:
    void onDataChanged() override;
};

// The honour-exchange tab: every row of the exchange table, cheapest first; a tap opens the purchase.
class ConvertView : public com::view::View {
public:
    ConvertView();
    engine::Ptr<engine::List> list_hero;
    // The exchange table's offers sorted by price as numbers.
    static std::vector<ConvertEntry> offers();
    void init() override;
    void show() override;

private:
    void onChange(engine::Event& e);
};

}  // namespace game::view::arena
