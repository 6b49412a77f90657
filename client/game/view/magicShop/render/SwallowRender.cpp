/*
 * Reports a tap as choice 1, a new target, or as choice 2, fodder for the running target,
 * depending on the shared target's state.
 */
#include "client/game/view/magicShop/render/SwallowRender.h"

#include "client/game/view/magicShop/data/MagicData.h"

namespace game::view::magicShop::render {

SwallowRender::SwallowRender() {
    onTap = [this](MagicRender&) { onSwallowTap(); };
}

void SwallowRender::onSwallowTap() {
    if (scrolling && scrolling()) return;
    const auto& target = data::MagicData::magicData;
    if (!target || !target->state) {
        dispatchEventWith(SELECTED_DEFAULT, true, Choice{1, this});
        return;
    }
    // The target cannot be chosen as its own fodder.
    if (data() == target) return;
    selectedItem(!data()->selected);
    dispatchEventWith(SELECTED_DEFAULT, true, Choice{2, this});
}

}  // namespace game::view::magicShop::render
