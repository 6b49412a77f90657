/*
 * Runs announcements through a single scrolling bar on the global layer, with a shared queue
 * behind it. While the loading scene is up, open() only queues; checkMsg() later makes the bar if
 * needed and starts the oldest line. Each finished scroll calls showNext(), so the queue drains by
 * itself until it is empty.
 */
#include "client/game/view/chat/component/ZRMessageSystemComponent.h"

#include "client/com/langue/Langue.h"
#include "client/com/scene/SceneMgr.h"
#include "client/game/common/Constants.h"
#include "client/game/common/ZRGlobalFunction.h"
#include "client/game/common/ZRSession.h"
#include "client/game/scene/GameLoadingScene.h"

namespace game::view::chat::component {

using common::ZRGlobalFunction;

ZRMessageSystemComponent::ZRMessageSystemComponent() {
    setName("ZRMessageSystemComponent");
    setMover(txt_noticeTxt, static_cast<float>(common::Constants::virtualWidth));
}

void ZRMessageSystemComponent::make() {
    // A bar disposed with its layer (a reset of the display) is made again.
    if (notice_ && !notice_->isDisposed()) return;
    notice_ = std::make_shared<ZRMessageSystemComponent>();
    ZRGlobalFunction::autoAdaptiveSize(*notice_);
    common::ZRSession::layerGlobal()->addChild(notice_);
}

void ZRMessageSystemComponent::open(const managers::ZRMessageInfo& msg) {
    if (com::scene::SceneMgr::instance()->isScene<scene::GameLoadingScene>()) {
        messages.push_back(msg);
        return;
    }
    if (!notice_ || notice_->isDisposed())
        make();
    else
        close();
    // Older lines go first: with A and B waiting, a new C joins the end, A is shown, and B and C
    // stay queued.
    if (!messages.empty()) {
        messages.push_back(msg);
        showNext();
    } else {
        notice_->initMessage(msg);
    }
}

void ZRMessageSystemComponent::showNext() {
    if (messages.empty() || !notice_) return;
    auto next = messages.front();
    // Taken off before it is shown, so the callback at the end of the scroll meets the next entry
    // and not this one again.
    messages.pop_front();
    notice_->initMessage(next);
}

void ZRMessageSystemComponent::checkMsg() {
    if (messages.empty()) return;
    make();
    close();
    showNext();
}

void ZRMessageSystemComponent::close() {
    if (notice_ && !notice_->isDisposed() && notice_->alpha() > 0) notice_->onReset();
}

std::string ZRMessageSystemComponent::compose(const managers::ZRMessageInfo& msg) {
    const std::string text = ZRGlobalFunction::parseStrToItem(
        com::langue::Langue::getLangue("chat_system_placard") + " : " + msg.content, true);
    // An announcement about nobody is all gold.
    const std::string runs = msg.name.empty() ? ZRGlobalFunction::giveAddColor(text)
                                              : ZRGlobalFunction::assemblySysMsgColor(text, msg.name);
    // Only id 0 gets the outer gold font with its face and size; for other ids the runs go out
    // bare.
    if (msg.id != 0) return runs;
    return "<font color='#FFCC00' face='方正综艺简体' size='32'><b>" + runs + "</b></font>";
}

void ZRMessageSystemComponent::initMessage(const managers::ZRMessageInfo& msg) {
    scroll(compose(msg), [] { showNext(); });
}

}  // namespace game::view::chat::component
