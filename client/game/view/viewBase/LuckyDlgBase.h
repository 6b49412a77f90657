#pragma once
#include <array>
#include <utility>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The lucky-star wheel: twenty prize cells on a grid of seven by three round the spin button, the
// light, the star count over its purchase button, the rankings button, the pool and the description.
class LuckyDlgBase : public com::dialog::Dialog {
public:
    static constexpr int TOTAL_COUNT = 20;
    static constexpr float WIDTH = 830, HEIGHT = 565, PITCH = 106, GRID_X = 40, GRID_Y = 100;

    LuckyDlgBase();

    // The place of cell i (reading order round the spin button).
    static std::pair<float, float> cellPosition(int i);

    std::array<engine::Ptr<engine::Button>, TOTAL_COUNT> bg{};
    std::array<engine::Ptr<engine::Image>, TOTAL_COUNT> icon{}, item{};
    std::array<engine::Ptr<engine::TextField>, TOTAL_COUNT> text{};
    engine::Ptr<engine::Scale9Image> turnMC, bgImage;
    engine::Ptr<engine::Button> run, but_lucky, closeBtn;
    engine::Ptr<engine::Image> star_Icon;
    engine::Ptr<engine::TextField> star, text_diamand, diamond, text_rebateDes, runCaption;
    engine::Ptr<com::components::Scale9Button> rankScale9Button;
};

}  // namespace game::view::viewBase
