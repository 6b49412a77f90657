/*
 * Places a text line and a marker picture in a view and registers both by name; assetMgr passes on
 * the shared manager instance.
 */
#include "client/game/view/viewBase/DisparkRenderBase.h"

#include "client/game/manager/AssetMgr.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

engine::Ptr<manager::AssetMgr> DisparkRenderBase::assetMgr() const {
    return manager::AssetMgr::instance();
}

using L = WidgetLayout;

DisparkRenderBase::DisparkRenderBase() : View(true) {
    txtContent = L::text(57, 12, 330, 28, 22, 0xFFFFFF, engine::HAlign::Left);
    addChild(txtContent);
    // The 52-wide marker ends 5 short of the text, which starts at 57.
    newBtn = L::image("ui_renwu_new1", 0, 0, 52, 52);
    newBtn->setTouchable(false);
    addChild(newBtn);
    registerField("txtContent", txtContent);
    registerField("newBtn", newBtn);
}

}  // namespace game::view::viewBase
