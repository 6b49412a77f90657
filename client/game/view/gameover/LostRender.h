#pragma once
#include "client/com/components/Scale9Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::gameover {

// One hint row of the lose dialog: an icon, the hint text and a go-to button.
class LostRender : public engine::Sprite {
public:
    static constexpr float kWidth = 684, kHeight = 126;

    LostRender();
    // Shows the hint of that type (0..6); the stage is the one just lost.
    void setData(int type, std::int32_t stageId);
    int type() const { return type_; }
    // What the go-to button does for the row's type.
    void go();

    engine::Ptr<engine::Scale9Image> bgImage;
    engine::Ptr<engine::Image> icon, quality;
    engine::Ptr<engine::TextField> txt_des, txt_level;
    engine::Ptr<com::components::Scale9Button> ok_Scale9Button;
    engine::Ptr<engine::Sprite> stars;

private:
    int type_ = -1;
    std::int32_t stageId_ = 0;
};

}  // namespace game::view::gameover
