#include "client/game/view/pack/PackGrids.h"

#include "client/game/view/magicShop/render/RockTween.h"
#include "client/game/view/pack/PackBook.h"
#include "client/game/view/pack/PackGrid.h"

namespace game::view::pack {

PackGrids::PackGrids() {
    for (int k = 0; k < CELLS; ++k) {
        auto c = std::make_shared<PackGrid>();
        c->setName("grid" + std::to_string(k));
        c->setPosition(static_cast<float>(k % COLUMNS) * (CELL + GAP_X),
                       static_cast<float>(k / COLUMNS) * (CELL + GAP_Y));
        addChild(c);
        cells.push_back(c);
    }
}

void PackGrids::addGoodIcon(const std::vector<std::shared_ptr<data::WidgetData>>& dataList, int openGrid,
                            int pageIndex) {
    const auto slots = PackBook::page(dataList, openGrid, pageIndex);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (slots[k].kind == PackBook::Cell::Locked)
            cells[k]->off();
        else
            cells[k]->setData(slots[k].item);
    }
}

void PackGrids::tween() {
    isTween = true;
    if (!shakes_.empty()) return;
    for (const auto& c : cells)
        if (c->data()) shakes_.push_back(magicShop::render::RockTween::make(c));
}

void PackGrids::stopTween() {
    for (const auto& t : shakes_) t->stop();
    shakes_.clear();
    isTween = false;
}

void PackGrids::dispose() {
    stopTween();
    engine::Sprite::dispose();
}

}  // namespace game::view::pack
