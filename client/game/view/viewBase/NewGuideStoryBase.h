#pragma once
#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The dialogue box: the box image, the speaker's name and the line.
class NewGuideStoryBase : public com::view::View {
public:
    NewGuideStoryBase();
    void dispose() override;

    // Puts the box at the right edge of a screen `width` wide, or mirrored at its left edge, with the
    // name and the line where the box picture has room for them.
    void placeSide(bool right, float width);

    engine::Ptr<engine::Image> bgButton;
    engine::Ptr<engine::TextField> nameTxt;
    engine::Ptr<engine::TextField> captionTxt;
};

}  // namespace game::view::viewBase
