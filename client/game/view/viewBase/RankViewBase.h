#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/view/View.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The arena's ranking tab: a header with the badge, band title, fights left, defence power and the two
// buttons, and the list of opponents below it.
class RankViewBase : public com::view::View {
public:
    RankViewBase();

    engine::Ptr<engine::List> list_hero;
    engine::Ptr<com::components::Scale9Button> huanBtn_Scale9Button;
    engine::Ptr<com::components::Scale9Button> zxBtn_Scale9Button;
    engine::Ptr<engine::TextField> txtName;
    engine::Ptr<engine::TextField> txtNumTitle, txtNum;
    engine::Ptr<engine::TextField> txtFightNumTitle, txtFightNum;
};

}  // namespace game::view::viewBase
