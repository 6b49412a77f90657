#pragma once
#include <array>

#include "client/com/dialog/Dialog.h"
#include "client/game/view/luckyStar/LastItemRender.h"
#include "client/game/view/luckyStar/RichItemRender.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The wheel's rankings: the rich list's box with its three headings above, the recent winners' box with
// its two below, and the editor's five placeholder rows of each box (view_1, view_2).
class LuckyRankBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 560, HEIGHT = 520;

    LuckyRankBase();

    engine::Ptr<engine::TextField> userNameTxt, starTxt, valueTxt, nTxt, rewardTxt, nameListTxt;
    engine::Ptr<engine::Sprite> view_1, view_2;
    std::array<engine::Ptr<luckyStar::RichItemRender>, 5> bg{};   // bg1..bg5 in view_1
    std::array<engine::Ptr<luckyStar::LastItemRender>, 5> bg_{};  // bg_1..bg_5 in view_2
};

}  // namespace game::view::viewBase
