#pragma once
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One mail row, 360 wide: the plate and its selection glow, the attachment slot at the left, the
// unread and read marks, the title, the sender line and the time left.
class EmailRenderItemBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 360, HEIGHT = 118;
    EmailRenderItemBase();

    // An attachment slot container at (x, y): the plate "bg", the picture "icon", the frame "quality",
    // the soul mark "hun" and the count "txt_num".
    static engine::Ptr<engine::Sprite> slotBox(float x, float y);

    engine::Ptr<engine::Scale9Image> tag_normal, tag_selected, bgImage;
    engine::Ptr<engine::Sprite> box;
    engine::Ptr<engine::Image> newMail, read;
    engine::Ptr<engine::TextField> txt_name, txt_des1, txt_sender, txt_time;
};

}  // namespace game::view::viewBase
