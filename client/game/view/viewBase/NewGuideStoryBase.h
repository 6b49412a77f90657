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

    engine::Ptr<engine::Image> bgButton;
    engine::Ptr<engine::TextField> nameTxt;
    engine::Ptr<engine::TextField> captionTxt;
};

}  // namespace game::view::viewBase
