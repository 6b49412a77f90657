#pragma once
#include "client/com/view/View.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The arena's rules tab: the best place and its band title under the badge, the place's daily diamonds
// and honour beside their icons, and the two rule texts below.
class RuleViewBase : public com::view::View {
public:
    RuleViewBase();

    engine::Ptr<engine::TextField> text_rules, text_reward, text_highestRanking, text_strongestKing,
        text_rankAwards, text_rankAwards_diamond, text_rankAwards_powe, text_rank;
};

}  // namespace game::view::viewBase
