#pragma once
#include <string>

#include "client/game/view/luckyStar/LastList.h"
#include "client/game/view/luckyStar/RichList.h"
#include "client/game/view/viewBase/LuckyRankBase.h"

namespace game::view::luckyStar {

// The wheel's rankings: the rich list above, the recent winners below, both asked for again at every
// opening, 0.2 s after it; a tap on the background closes it.
class LuckyRankDlg : public viewBase::LuckyRankBase {
public:
    // Over the two boxes; each asks for its own rows.
    engine::Ptr<RichList> richList;
    engine::Ptr<LastList> lastList;

    // "<prize word> x <amount>" of a recent winner.
    static std::string awardText(std::int32_t rewardId, std::int32_t rewardNum);

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    // Adds a new rich list and a new recent-winner list on top (the opening does it 0.2 s after it).
    void addLists();
};

}  // namespace game::view::luckyStar
