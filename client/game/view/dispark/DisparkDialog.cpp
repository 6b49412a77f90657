/*
 * Plays the shared queue DisparkControl::disparkList from front to back. startLine() reports the
 * front row and slides its line up, then lineDone() runs the row's callback, drops the line and
 * starts the next, until an empty queue closes the dialog. The moving line stays at the front of
 * the queue, which is where lineDone() and dispose() look for it.
 */
#include "client/game/view/dispark/DisparkDialog.h"

#include "client/game/data/DisparkData.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/dispark/DisparkRender.h"

namespace game::view::dispark {

void DisparkDialog::init() {
    setName("DisparkDialog");
}

void DisparkDialog::show() {
    if (DisparkControl::disparkList.empty()) {
        close();
        return;
    }
    startLine();
    setToCenter();
}

void DisparkDialog::startLine() {
    auto& queue = DisparkControl::disparkList;
    if (queue.empty()) {
        close();
        return;
    }
    auto line = queue.front();
    line->setPosition(0, 30);
    addChild(line);
    // Only a row with statue 0 is reported, so a line started again is not sent twice.
    if (auto row = line->disparkData; row && row->statue == 0) {
        row->statue = row->type == 0 ? 1 : 2;
        DisparkControl::report(static_cast<std::uint32_t>(row->id), row->statue);
    }
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    engine::TweenOptions o;
    o.properties = {{"y", 0.f}};
    o.onComplete = [self, this] {
        if (self.lock()) lineDone();
    };
    tween(line, LINE_SECONDS, o);
}

void DisparkDialog::lineDone() {
    auto& queue = DisparkControl::disparkList;
    if (!queue.empty()) {
        auto line = queue.front();
        if (line->disparkData && line->disparkData->callBack) {
            // The copy keeps the function alive while it runs, even if it clears the row's
            // callBack.
            auto call = line->disparkData->callBack;
            call();
        }
        line->removeFromParent(true);
        queue.erase(queue.begin());
    }
    startLine();
}

void DisparkDialog::dispose() {
    auto& queue = DisparkControl::disparkList;
    // Only a line already on display is dropped; lines still waiting stay queued.
    if (!queue.empty() && queue.front() && queue.front()->parent() == this) {
        queue.front()->removeFromParent(true);
        queue.erase(queue.begin());
    }
    Dialog::dispose();
}

}  // namespace game::view::dispark
