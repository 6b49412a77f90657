#pragma once
#include <any>
#include <vector>

#include "client/com/view/View.h"

namespace engine {
class TextField;
}

namespace game::view::arena {

// The rules tab: the rule texts beside the player's place, band title, honour and daily diamonds.
class RuleView : public com::view::View {
public:
    RuleView();
    engine::Ptr<engine::TextField> text_rules, text_reward, text_highestRanking, text_strongestKing,
        text_rankAwards, text_rankAwards_diamond, text_rankAwards_powe, text_rank;
    void init() override;
    void show() override;
    void dispose() override;

private:
    void refresh();
    void onRanks(const std::vector<std::any>& args);
    void onHonor(const std::vector<std::any>& args);
};

}  // namespace game::view::arena
