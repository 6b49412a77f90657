/*
 * Gives scenes their swap clip, their teardown and the lookup a guide uses to find a display
 * object inside them. The clip is made and played through ViewRuntime hooks, and without
 * createClip showSwap leaves swapAnimation as it was. A lookup returns what the path walk found
 * and, when that is a button, also forwards one click to guideBtnClick.
 */
#include "client/com/scene/BaseScene.h"

#include <memory>

#include "client/com/view/GuidePath.h"
#include "client/com/view/ViewRuntime.h"
#include "engine/display/Button.h"

namespace com::scene {

void BaseScene::showSwap() {
    if (!com::view::ViewRuntime::createClip) return;
    swapAnimation = com::view::ViewRuntime::createClip("loadingzhouyou");
    if (swapAnimation && com::view::ViewRuntime::playClip)
        com::view::ViewRuntime::playClip(swapAnimation, "loadingzhouyou");
}

void BaseScene::dispose() {
    removeFromParent();
    swapAnimation.reset();
    View::dispose();
}

engine::Ptr<engine::DisplayObject> BaseScene::getGuideDisplay(const std::string& key) {
    auto found = com::view::GuidePath::walk(*this, key);
    if (auto button = std::dynamic_pointer_cast<engine::Button>(found)) {
        std::weak_ptr<engine::DisplayObject> self = shared_from_this();
        std::weak_ptr<engine::Button> weakButton = button;
        // The listener must disconnect itself, but its connection exists only once
        // addEventListener returns, so it captures a shared holder that is filled afterwards.
        auto connection = std::make_shared<engine::Connection>();
        *connection = button->addEventListener(
            engine::Event::TRIGGERED, [self, weakButton, connection](engine::Event&) {
                connection->disconnect();
                auto scene = std::dynamic_pointer_cast<BaseScene>(self.lock());
                auto b = weakButton.lock();
                if (scene && b && !scene->isDisposed()) scene->guideBtnClick(b);
            });
    }
    return found;
}

}  // namespace com::scene
