/*
 * Shows a skill's description beside the finger that holds its button. hold turns touch phases
 * into opening and closing; open fills the texts before the base class shows the dialog, then
 * places it by the touch point.
 */
#include "client/game/view/comm/SkillDesDialog.h"

#include <algorithm>

#include "client/com/dialog/DialogMgr.h"
#include "client/game/common/Constants.h"
#include "client/game/data/SkillData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::comm {

using L = viewBase::WidgetLayout;

SkillDesDialog::SkillDesDialog() = default;

void SkillDesDialog::init() {
    setName("SkillDesDialog");
    enableTween = false;
    skillTypeTitle->setText(getLangue("skillInfo_Type"));
    skillDesTitle->setText(getLangue("DISC"));
    clickBackroundClose(0.1f);
}

void SkillDesDialog::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                          const Callback& okFunction, const Callback& cancelFunction) {
    const auto* p = std::any_cast<Param>(&parameter);
    if (p && p->data) {
        skilName->setText(p->data->name);
        skillType->setText(p->data->skillTypeName);
        icon->setUpState(L::texture(p->data->skillIcon));
        skillDes->setText(p->data->desc);
    }
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    if (!p) return;
    // Kept inside the design space, so that a point near the left or top edge does not push it off.
    float x = p->point.x - WIDTH + 40, y = p->point.y - HEIGHT + 250;
    const auto w = static_cast<float>(common::Constants::virtualWidth);
    const auto h = static_cast<float>(common::Constants::virtualHeight);
    // std::clamp needs its lower limit not to exceed the upper one, so an axis with no room to
    // spare is left unclamped.
    if (w > WIDTH) x = std::clamp(x, 0.f, w - WIDTH);
    if (h > HEIGHT) y = std::clamp(y, 0.f, h - HEIGHT);
    setPosition(x, y);
}

void SkillDesDialog::hold(engine::TouchEvent& e, const engine::DisplayObject& button,
                          const std::shared_ptr<game::data::SkillData>& skill, com::dialog::Dialog* opener) {
    using com::dialog::DialogMgr;
    auto dialogs = DialogMgr::instance();
    if (const auto* t = e.getTouch(&button, engine::TouchPhase::Began)) {
        if (!skill) return;
        if (opener) opener->isVisible = true;
        engine::Point at{t->globalX(), t->globalY()};
        // Touches come in global coordinates, while the popup is positioned within the layer.
        if (auto layer = dialogs->layer()) at = layer->globalToLocal(at);
        dialogs->open<SkillDesDialog>(Param{skill, at});
    } else if (e.getTouch(&button, engine::TouchPhase::Ended)) {
        // The popup is closed by its class, so no pointer to it has to be kept between the two
        // touches.
        dialogs->closeDialog(DialogMgr::DialogClass::of<SkillDesDialog>());
    }
}

}  // namespace game::view::comm
