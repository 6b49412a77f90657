#include "client/game/view/strategy/StrategyRender.h"

namespace game::view::strategy {

void StrategyRender::onDataChanged() {
    const auto* row = std::any_cast<std::shared_ptr<game::data::StrategyData>>(&data());
    if (!row || !*row) return;
    txt_name->setText((*row)->name);
    txt_des->setText((*row)->des);
    for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i]->setVisible((*row)->starNum - 1 >= static_cast<int>(i));
}

}  // namespace game::view::strategy
