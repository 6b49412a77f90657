/*
 * Keeps pop-ups, and the overlays of modal ones, in a sprite that is held as the top child of a
 * root container. addPopUp puts the overlay and then the pop-up into that layer and records both
 * in entries_, along with a listener for the pop-up's removal. Whether the manager or other code
 * takes a pop-up off, the work goes through dropEntry, so entry and overlay leave together.
 * Placement relies on area(), given in the layer's coordinates.
 */
#include "engine/ui/PopUpManager.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/display/Stage.h"

namespace engine {

PopUpManager::PopUpManager(DisplayObjectContainer& root) : layer_(std::make_shared<Sprite>()) {
    layer_->setName("popUps");
    root.addChild(layer_);
    // Whatever is added to the root later goes under the pop-ups.
    rootAdded_ = root.addEventListener(Event::ADDED, [this](Event& e) {
        auto* target = dynamic_cast<DisplayObject*>(e.target());
        if (target && target != layer_.get() && target->parent() == layer_->parent()) raiseLayer();
    });
}

PopUpManager::~PopUpManager() {
    // The listeners capture this, so they are cut first and none can edit entries_ while the layer
    // comes down.
    for (auto& e : entries_) e.removed.disconnect();
    layer_->removeFromParent();
}

void PopUpManager::raiseLayer() {
    DisplayObjectContainer* root = layer_->parent();
    if (root && root->getChildIndex(layer_.get()) != root->numChildren() - 1)
        root->setChildIndex(layer_.get(), root->numChildren() - 1);
}

Rectangle PopUpManager::area() const {
    if (Stage* stage = layer_->stage()) {
        // Mapping both stage corners into the layer allows for a scaled or moved root: under a
        // root at the origin scaled by 2, an 800 x 600 stage gives an area of 400 x 300.
        Point origin = layer_->globalToLocal({0, 0});
        Point corner = layer_->globalToLocal({stage->stageWidth(), stage->stageHeight()});
        return {origin.x, origin.y, corner.x - origin.x, corner.y - origin.y};
    }
    DisplayObjectContainer* root = layer_->parent();
    return root ? root->getBounds(root) : Rectangle{};
}

void PopUpManager::addPopUp(const Ptr<DisplayObject>& popUp, bool modal, bool centered) {
    if (!popUp) throw Error("PopUpManager::addPopUp: null pop-up");
    if (isPopUp(popUp.get())) removePopUp(popUp.get());
    Entry entry;
    entry.popUp = popUp;
    if (modal) {
        Rectangle a = area();
        if (overlayFactory) {
            entry.overlay = overlayFactory();
            if (!entry.overlay) throw Error("PopUpManager: the overlay factory gave no overlay");
            entry.overlay->setPosition(a.x, a.y);
            entry.overlay->setWidth(a.width);
            entry.overlay->setHeight(a.height);
        } else {
            auto quad = std::make_shared<Quad>(a.width, a.height, Color::fromRGB(overlayColor));
            quad->setPosition(a.x, a.y);
            quad->setAlpha(overlayAlpha);
            entry.overlay = quad;
        }
        // Added just before its pop-up, the overlay covers earlier pop-ups and lies under its own.
        layer_->addChild(entry.overlay);
    }
    layer_->addChild(popUp);
    raiseLayer();
    if (centered) centerPopUp(*popUp);
    DisplayObject* raw = popUp.get();
    entry.removed = popUp->addEventListener(Event::REMOVED, [this, raw](Event& e) {
        // Only the removal of the pop-up itself counts, not an event whose target is another
        // object.
        if (e.target() != raw) return;
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [raw](const Entry& en) { return en.popUp.get() == raw; });
        if (it != entries_.end()) dropEntry(static_cast<std::size_t>(it - entries_.begin()), false, false);
    });
    entries_.push_back(std::move(entry));
}

void PopUpManager::dropEntry(std::size_t i, bool removePopUp, bool dispose) {
    // The entry leaves the vector and its listener is cut before the display list changes, so the
    // removal below cannot come back through the listener. The local entry also keeps the pop-up
    // alive until the end.
    Entry entry = std::move(entries_[i]);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    entry.removed.disconnect();
    if (entry.overlay) entry.overlay->removeFromParent(true);
    if (removePopUp) entry.popUp->removeFromParent(dispose);
}

void PopUpManager::removePopUp(const DisplayObject* popUp, bool dispose) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].popUp.get() == popUp) return dropEntry(i, true, dispose);
}

void PopUpManager::removeAllPopUps(bool dispose) {
    while (!entries_.empty()) dropEntry(entries_.size() - 1, true, dispose);
}

bool PopUpManager::isPopUp(const DisplayObject* object) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [object](const Entry& e) { return e.popUp.get() == object; });
}

bool PopUpManager::isModal(const DisplayObject* popUp) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [popUp](const Entry& e) { return e.popUp.get() == popUp && e.overlay; });
}

void PopUpManager::centerPopUp(DisplayObject& popUp) {
    DisplayObjectContainer* parent = popUp.parent();
    if (!parent) return;
    Rectangle a = area();
    Rectangle b = popUp.getBounds(parent);
    // The last term allows for bounds that do not start at the pop-up's own x. With an area 800
    // wide and a pop-up at x 500 whose bounds run from 400 to 600, x becomes 300 + 100 = 400 and
    // the bounds 300 to 500.
    popUp.setPosition(a.x + (a.width - b.width) / 2 + (popUp.x() - b.x),
                      a.y + (a.height - b.height) / 2 + (popUp.y() - b.y));
}

}  // namespace engine
