#pragma once
#include "client/com/view/View.h"

namespace engine {
class Scale9Image;
class Image;
class TextField;
}  // namespace engine
namespace com::components {
class Scale9Button;
}

namespace game::view::viewBase {

// The formation's bottom panel: two rows of captions and values between the line-up and the into-battle
// buttons.
class EmbattleFigthViewBase : public com::view::View {
public:
    static constexpr float WIDTH = 984;
    static constexpr float HEIGHT = 214;
    EmbattleFigthViewBase();

    engine::Ptr<engine::Scale9Image> bg;
    engine::Ptr<engine::TextField> txt_des1, txt_count, txt_des3, txt_des5, txt_power;
    engine::Ptr<engine::TextField> txt_des2, txt_tired, txt_des4, txt_des6, txt_power1;
    engine::Ptr<com::components::Scale9Button> auto__Scale9Button, battle__Scale9Button;
};

}  // namespace game::view::viewBase
