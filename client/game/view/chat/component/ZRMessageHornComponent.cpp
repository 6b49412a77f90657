/*
 * Scrolls horn lines through a single strip on the global layer. open() makes the bar on first use
 * and reuses it afterwards, resetting a line that is still visible before the new one starts. The
 * text is two coloured markup runs, name then content, handed to the base class to scroll.
 */
#include "client/game/view/chat/component/ZRMessageHornComponent.h"

#include "client/com/scene/SceneMgr.h"
#include "client/game/common/Constants.h"
#include "client/game/common/ZRGlobalFunction.h"
#include "client/game/common/ZRSession.h"
#include "client/game/scene/GameLoadingScene.h"
#include "client/game/view/viewBase/WidgetLayout.h"

#include "engine/text/TextMarkup.h"

namespace game::view::chat::component {

using common::ZRGlobalFunction;

ZRMessageHornComponent::ZRMessageHornComponent() {
    setName("ZRMessageHornComponent");
    auto box = std::make_shared<engine::Sprite>();
    // The horn icon lies below the clipped strip, so only the text shows as it scrolls.
    auto icon = viewBase::WidgetLayout::image("ui_icon_chat1", 0, BAR_HEIGHT);
    icon->setName("ui_icon_chat1");
    icon->setScale(0.9f);
    box->addChild(icon);
    // The text starts after the icon's width at scale 0.9 plus a gap of 6, so a width of 40 puts
    // it at 42.
    txt_noticeTxt->setX(icon->width() * 0.9f + 6);
    box->addChild(txt_noticeTxt);
    setMover(box,
             static_cast<float>(common::Constants::FullScreenWidth > 0 ? common::Constants::FullScreenWidth
                                                                       : common::Constants::virtualWidth));
}

void ZRMessageHornComponent::open(const managers::ZRMessageInfo& msg) {
    // Horn lines that arrive during loading are dropped, not queued as the system bar does.
    if (com::scene::SceneMgr::instance()->isScene<scene::GameLoadingScene>()) return;
    // A bar disposed with its layer (a reset of the display) is made again.
    if (!notice_ || notice_->isDisposed()) {
        notice_ = std::make_shared<ZRMessageHornComponent>();
        ZRGlobalFunction::autoAdaptiveSize(*notice_);
        common::ZRSession::layerGlobal()->addChild(notice_);
    } else {
        close();
    }
    notice_->initMessage(msg);
}

void ZRMessageHornComponent::close() {
    if (notice_ && !notice_->isDisposed() && notice_->alpha() > 0) notice_->onReset();
}

void ZRMessageHornComponent::initMessage(const managers::ZRMessageInfo& msg) {
    scroll(fontRun("#33FCFC", msg.name + "  ") + fontRun("#ff9900", msg.content), {});
}

std::string ZRMessageHornComponent::fontRun(const std::string& color, const std::string& text) {
    // Escaping keeps a '<' in the text from being read as a tag; color goes in unescaped.
    return "<font color='" + color + "' face='方正综艺简体' size='32'><b>" + engine::escapeMarkup(text) +
           "</b></font>";
}

}  // namespace game::view::chat::component
