#pragma once
#include <array>

#include "client/com/dialog/Dialog.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The atlas's hero popup: the card on the left; traits, description and skills on the right.
class PictureInfoViewBase : public com::dialog::Dialog {
public:
    // The card is the hall's large hero card (216 x 279); the texts start at TEXT_X, right of it.
    static constexpr float WIDTH = 700, HEIGHT = 420, CARD_X = 20, CARD_Y = 70, TEXT_X = 250;

    PictureInfoViewBase();

    engine::Ptr<engine::TextField> txt_des1, txt_pos, txt_des2, txt_weapon, txt_des;
    std::array<engine::Ptr<engine::Image>, 3> skill;
    std::array<engine::Ptr<engine::TextField>, 3> txtSkill;
};

}  // namespace game::view::viewBase
