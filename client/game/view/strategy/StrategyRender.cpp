#include "client/game/view/strategy/StrategyRender.h"

#include "client/com/langue/Langue.h"

namespace game::view::strategy {

void StrategyRender::onDataChanged() {
    const auto* row = std::any_cast<std::shared_ptr<game::data::StrategyData>>(&data());
    if (!row || !*row) return;
    // The title selects the feature; the English pack gives its shown text.
    const std::string shown = com::langue::Langue::getLangue((*row)->name);
    txt_name->setText(shown.empty() ? (*row)->name : shown);
    txt_des->setText((*row)->des);
    for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i]->setVisible((*row)->starNum - 1 >= static_cast<int>(i));
}

}  // namespace game::view::strategy
