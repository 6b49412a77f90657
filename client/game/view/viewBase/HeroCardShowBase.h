#pragma once
#include <array>

#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The hero card's layout: the frame, the name with grade, the job icon and five star places in a row.
class HeroCardShowBase : public com::view::View {
public:
    static constexpr const char* STAR_LIT = "ui_xingyunxing01_tubiao";
    static constexpr const char* STAR_EMPTY = "ui_xingyunxing02_tubiao";

    HeroCardShowBase();

    engine::Ptr<engine::Image> heroCard;
    engine::Ptr<engine::TextField> heroName;
    engine::Ptr<engine::Image> job;
    // star_0 (leftmost) to star_4.
    std::array<engine::Ptr<engine::Image>, 5> stars;
};

}  // namespace game::view::viewBase
