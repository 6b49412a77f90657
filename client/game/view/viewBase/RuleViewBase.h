#pragma once
#include "client/com/view/View.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The arena's rules tab: the best place and its band title under the badge, the place's daily diamonds
// and honour beside their icons, and the numbered rules and rewards below.
class RuleViewBase : public com::view::View {
public:
    RuleViewBase();

    engine::Ptr<engine::TextField> text_highestRanking, text_strongestKing, text_rankAwards,
        text_rankAwards_diamond, text_rankAwards_powe, text_rank;
    // The two rules and the three rewards, each a number beside its text, under their headings.
    engine::Ptr<engine::TextField> text_rules, text_rules_title_1, text_rules_1, text_rules_title_2,
        text_rules_2;
    engine::Ptr<engine::TextField> text_reward, text_reward_title_1, text_reward_1, text_reward_title_2,
        text_reward_2, text_reward_title_3, text_reward_3;
};

}  // namespace game::view::viewBase
