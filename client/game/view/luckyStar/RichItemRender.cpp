/*
 * Writes one ranking record into the row's three text fields whenever the row is given data.
 */
#include "client/game/view/luckyStar/RichItemRender.h"

#include <memory>
#include <string>

#include "client/game/net/data/vo/LuckRank.h"

namespace game::view::luckyStar {

void RichItemRender::onDataChanged() {
    const auto* row = std::any_cast<std::shared_ptr<net::data::vo::LuckRank>>(&data());
    // The cast matches only this exact shared pointer type; other data or a null record leaves the
    // previous texts standing.
    if (!row || !*row) return;
    nameTxt->setText((*row)->name);
    valuesTxt->setText(std::to_string((*row)->values));
    starTxt->setText(std::to_string((*row)->sum));
}

}  // namespace game::view::luckyStar
