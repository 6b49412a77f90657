/*
 * Turns touches on a picture into drags run by the shared DragDropManager. The first move of a
 * touch hands the manager this source, its drag data and a fresh avatar image; the DRAG_START and
 * DRAG_COMPLETE events received back are passed on through the source's own signals. touchId_ ties
 * these steps together by remembering which touch has already started a drag.
 */
#include "client/com/dragDrop/DragSource.h"

#include "client/com/dragDrop/DragDropManager.h"
#include "engine/ui/DragDropEvent.h"

namespace com::dragDrop {

DragSource::DragSource(engine::Ptr<engine::Texture> texture, bool dragable) : Clickable(true) {
    // Without a texture the drag flag has no effect here; a later inits call supplies both.
    if (texture) inits(std::move(texture), dragable);
    start_ = addEventListener(engine::DragDropEvent::DRAG_START,
                              [this](engine::Event&) { onDragStart.dispatch(*this); });
    complete_ = addEventListener(engine::DragDropEvent::DRAG_COMPLETE,
                                 [this](engine::Event&) { onDragComplete.dispatch(*this); });
}

DragSource::~DragSource() {
    // The listeners capture a raw this, so they are cut before the object goes.
    removeOwnListeners();
}

void DragSource::inits(engine::Ptr<engine::Texture> texture, bool dragable) {
    texture_ = std::move(texture);
    if (image_) image_->removeFromParent();
    image_.reset();
    if (texture_) {
        image_ = std::make_shared<engine::Image>(texture_);
        addChild(image_);
    }
    // The connected test keeps repeated inits calls from adding a second touch listener, which
    // would run onTouch twice for one event.
    if (dragable && !touch_.connected())
        touch_ = addEventListener(engine::Event::TOUCH, this, &DragSource::onTouch);
}

void DragSource::onTouch(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(this);
    if (!touch) return;
    if (touch->phase() == engine::TouchPhase::Ended) {
        touchId_ = -1;
        return;
    }
    // A finger sends many moves, and the id test lets only the first start a drag. The end of the
    // touch sets the id back to -1, so the next touch can drag even if it has the same id.
    if (touch->phase() != engine::TouchPhase::Moved || touch->id() == touchId_ || !texture_) return;
    auto* manager = DragDropManager::instance();
    if (!manager) return;
    // Set only once a manager exists, so a move made without a stage leaves the touch free to try
    // again.
    touchId_ = touch->id();
    auto avatar = std::make_shared<engine::Image>(texture_);
    const engine::Touch copy = *touch;
    // The offsets put the avatar's centre on the finger: an 80 by 60 picture is shifted by -40 and
    // -30.
    manager->startDrag(std::static_pointer_cast<engine::DisplayObject>(shared_from_this()), copy, data_,
                       avatar, -avatar->width() / 2, -avatar->height() / 2);
}

void DragSource::removeOwnListeners() {
    touch_.disconnect();
    start_.disconnect();
    complete_.disconnect();
}

void DragSource::remove() {
    onDragStart.removeAll();
    onDragComplete.removeAll();
    onChange.removeAll();
    // A new data object replaces the old one, so whoever still holds the old data keeps its
    // content; dispose instead clears the shared object in place.
    data_ = std::make_shared<engine::DragData>();
    removeOwnListeners();
    removeFromParent();
}

void DragSource::dispose() {
    onDragStart.removeAll();
    onDragComplete.removeAll();
    onChange.removeAll();
    data_->clear();
    removeOwnListeners();
    Clickable::dispose();
}

}  // namespace com::dragDrop
