#pragma once
#include <memory>
#include <vector>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::data {
class Goods;
}

namespace game::view::blacksmith {

// The stone picker of the strengthen tab, shown in the place of the item list: one cell per stone kind
// with the owned count, kinds with none owned too. A tapped cell fires "select" (bubbling, the stone
// row), the cancel button "closeStonePane".
class StonePane : public com::view::View {
public:
    static constexpr float CELL = 100, GAP = 5;
    static constexpr int COLUMNS = 3;
    static constexpr const char* SELECT = "select";
    static constexpr const char* CLOSE = "closeStonePane";

    StonePane();

    engine::Ptr<engine::TextField> title;
    engine::Ptr<engine::List> list_stone;
    engine::Ptr<com::components::Scale9Button> cancelScale9Button;
    engine::Ptr<engine::DisplayObject> selectedAnimation;

    // Rebuilds the list: the item row of every stone kind, in table order, with the owned count.
    void updata();
    const std::vector<std::shared_ptr<data::Goods>>& stones() const { return stones_; }

    void addListenerHandler() override;
    void dispose() override;

private:
    std::vector<std::shared_ptr<data::Goods>> stones_;
};

}  // namespace game::view::blacksmith
