#pragma once
#include <memory>
#include <vector>

#include "client/game/view/viewBase/StonePaneBase.h"

namespace game::data {
class Goods;
}

namespace game::view::blacksmith {

// The stone picker of the strengthen tab, shown in the place of the item list: one cell per stone kind
// with the owned count, kinds with none owned too. A tapped cell fires "select" (bubbling, the stone
// row), the cancel button "closeStonePane".
class StonePane : public viewBase::StonePaneBase {
public:
    static constexpr const char* SELECT = "select";
    static constexpr const char* CLOSE = "closeStonePane";

    StonePane();

    // Rebuilds the list: the item row of every stone kind, in table order, with the owned count.
    void updata();
    const std::vector<std::shared_ptr<data::Goods>>& stones() const { return stones_; }

    void addListenerHandler() override;
    void dispose() override;

private:
    std::vector<std::shared_ptr<data::Goods>> stones_;
};

}  // namespace game::view::blacksmith
