#pragma once
#include <memory>

#include "client/game/view/viewBase/SkillDesDialogBase.h"
#include "engine/display/TouchEvent.h"
#include "engine/geom/Point.h"

namespace game::data {
class SkillData;
}

namespace game::view::comm {

// One skill while a finger holds its button: icon, name, kind and description.
class SkillDesDialog : public viewBase::SkillDesDialogBase {
public:  // The skill row and the touch point on the panel layer.
    struct Param {
        std::shared_ptr<game::data::SkillData> data;
        engine::Point point;
    };

    SkillDesDialog();

    // What every skill button does with its touches: a touch-down keeps `opener` shown under the popup
    // and opens it with the skill and the touch point on the panel layer, the touch's end closes it, any
    // other phase does nothing. A skill without a row opens nothing.
    static void hold(engine::TouchEvent& e, const engine::DisplayObject& button,
                     const std::shared_ptr<game::data::SkillData>& skill, com::dialog::Dialog* opener);

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
};

}  // namespace game::view::comm
