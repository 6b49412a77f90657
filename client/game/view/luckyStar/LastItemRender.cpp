/*
 * Fills a winner row with the name and the prize text, which LuckyRankDlg formats; without a row
 * object the previous texts stay.
 */
#include "client/game/view/luckyStar/LastItemRender.h"

#include <memory>

#include "client/game/net/data/vo/RebateRank.h"
#include "client/game/view/luckyStar/LuckyRankDlg.h"

namespace game::view::luckyStar {

void LastItemRender::onDataChanged() {
    const auto* row = std::any_cast<std::shared_ptr<net::data::vo::RebateRank>>(&data());
    if (!row || !*row) return;
    nameTxt->setText((*row)->name);
    awardTxt->setText(LuckyRankDlg::awardText((*row)->reward_id, (*row)->reward_num));
}

}  // namespace game::view::luckyStar
