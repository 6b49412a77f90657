#pragma once
#include <array>

#include "client/com/view/View.h"

namespace engine {
class Button;
class Image;
class Scale9Image;
class TextField;
}  // namespace engine
namespace com::components {
class Scale9Button;
}

namespace game::view::viewBase {

// The best-clear videos panel: its background, three rows 123 units apart (row k registered under the
// field names with the digit k: "bgk", "bgImagek", "txt_namek", "txt_powerk", "lookk_Scale9Button") and
// the tab at its right edge.
class BattleVideoRankBase : public com::view::View {
public:
    BattleVideoRankBase();

    engine::Ptr<engine::Scale9Image> bgImage;
    std::array<engine::Ptr<engine::Image>, 3> ico_hero;
    std::array<engine::Ptr<engine::TextField>, 3> txt_name, txt_power;
    std::array<engine::Ptr<com::components::Scale9Button>, 3> look_Scale9Button;
    engine::Ptr<engine::Button> btn_menu, btn_menu1;
    engine::Ptr<engine::TextField> text_Help;
};

}  // namespace game::view::viewBase
