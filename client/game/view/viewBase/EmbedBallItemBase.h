#pragma once

#include "client/com/components/CustomButton.h"
#include "engine/display/Image.h"
#include "engine/geom/Point.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The gem socket's layout (98 x 98): the socket picture, the plus or gem picture `ad`, the lock `no` and
// the text below.
class EmbedBallItemBase : public com::components::CustomButton {
public:
    EmbedBallItemBase();

    engine::Ptr<engine::Image> bg, ad, no;
    engine::Ptr<engine::TextField> txt;

protected:
    engine::Point plus_;  // the plus picture's own size
};

}  // namespace game::view::viewBase
