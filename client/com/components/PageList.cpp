/*
 * Shows one of two pages at a time and slides between them, reusing the same two page objects for
 * any number of flips. The pages sit in a two-node ring and _select marks the current one. The
 * first arrival on the stage builds the touch area and the gesture; from then on gestures drag the
 * neighbour into view, and flip animates the change. _select advances only when the incoming tween
 * completes, so until then currentPage() is still the outgoing page.
 */
#include "client/com/components/PageList.h"

#include <any>

#include "client/com/view/ViewRuntime.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

namespace com::components {

namespace {
// Gives null for a missing node or for data of another type, so callers check the result.
engine::Ptr<engine::DisplayObject> pageOf(const std::shared_ptr<ChainData>& node) {
    if (!node) return nullptr;
    if (const auto* p = std::any_cast<engine::Ptr<engine::DisplayObject>>(&node->data)) return *p;
    return nullptr;
}
}  // namespace

PageList::PageList(PageFactory childClass) {
    first_ = std::make_shared<ChainData>();
    second_ = std::make_shared<ChainData>();
    first_->data = childClass();
    second_->data = childClass();
    // The ring's links are weak; first_ and second_ are what keeps the nodes alive.
    _select = ChainData::createChain({first_, second_});
    added_ = addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event&) {
        if (!setUp_) setUp();
    });
}

PageList::~PageList() = default;

engine::Ptr<engine::DisplayObject> PageList::currentPage() const {
    return pageOf(_select);
}
engine::Ptr<engine::DisplayObject> PageList::neighbourPage() const {
    // In a ring of two, next and prev are the same node, so this serves both directions.
    return _select ? pageOf(_select->next()) : nullptr;
}

void PageList::setUp() {
    setUp_ = true;
    float w = 960, h = 640;
    if (auto* s = stage()) {
        w = s->stageWidth();
        h = s->stageHeight();
    }
    auto area = std::make_shared<engine::Quad>(w, h);
    // Almost invisible and placed behind the pages, it makes the list as large as the stage even
    // where a page has gaps.
    area->setAlpha(0.01f);
    addChildAt(area, 0);
    // shared_from_this needs an owning shared_ptr, which does not exist yet in the constructor.
    gesture = std::make_unique<com::mobileLib::Gesture>(
        std::static_pointer_cast<engine::DisplayObject>(shared_from_this()));
    addPage(currentPage());
    gestureListener_ = gesture->onGesture.add(this, &PageList::onGesture);
    onInit.dispatch(currentPage());
}

void PageList::addPage(const engine::Ptr<engine::DisplayObject>& page) {
    if (!page) return;
    if (page->parent() != this) addChild(page);
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(page.get())) {
        const auto& kids = c->children();
        // The last child is left out: with 4 children, 0 to 2 are handled. Writing i + 1 < size
        // also copes with an empty page, where size - 1 would wrap.
        for (std::size_t i = 0; i + 1 < kids.size(); ++i) {
            kids[i]->setTouchable(true);
            if (auto* b = dynamic_cast<engine::Button*>(kids[i].get())) b->setDownState(nullptr);
        }
    }
    // The target is the current page, not the one passed in: during a flip it remains the outgoing
    // page until the tween is done.
    if (gesture) gesture->setTarget(currentPage());
}

void PageList::onGesture(const std::string& kind) {
    auto current = currentPage();
    auto other = neighbourPage();
    if (!current || !other) return;
    if (kind == "LeftMove" || kind == "RightMove") {
        const bool left = kind == "LeftMove";
        // The signal is sent only when the neighbour is attached, once per attachment, so
        // listeners can fill the page before it slides in; later moves just reposition it.
        if (other->parent() != this) {
            other->setX(left ? OFFSET : -OFFSET);
            addChild(other);
            (left ? currentNext : currentPrev).dispatch(other);
        }
        // Keeps the neighbour one OFFSET from the dragged page: with the current page at x = -30
        // and a left move, it lies at OFFSET - 30.
        other->setX(current->x() + (left ? OFFSET : -OFFSET));
    } else if (kind == "left") {
        onPrev();
    } else if (kind == "right") {
        onNext();
    } else if (kind == "back") {
        // Detaches the neighbour again, so the next drag attaches and announces it anew.
        other->removeFromParent();
    }
}

void PageList::onPrev() {
    flip(true);
}
void PageList::onNext() {
    flip(false);
}

void PageList::flip(bool toLeft) {
    // flip_ is false while a flip runs, so a second request is dropped, not queued.
    if (!flip_ || !com::view::ViewRuntime::hasJuggler()) return;
    auto current = currentPage();
    auto incoming = neighbourPage();
    if (!current || !incoming) return;
    flip_ = false;
    if (gesture) gesture->isMove = false;
    // The tween callbacks hold weak pointers, so a running flip does not keep the list alive
    // through them, and a list that is gone or disposed is left alone.
    std::weak_ptr<PageList> weak = std::static_pointer_cast<PageList>(shared_from_this());
    auto& juggler = com::view::ViewRuntime::juggler();

    engine::TweenOptions out;
    out.properties = {{"x", toLeft ? -OFFSET : OFFSET}};
    std::weak_ptr<engine::DisplayObject> weakCurrent = current;
    out.onComplete = [weakCurrent] {
        if (auto c = weakCurrent.lock()) c->removeFromParent();
    };
    juggler.tween(current, FLIP_TIME, out);

    if (incoming->parent() != this) addChild(incoming);
    addPage(incoming);
    engine::TweenOptions in;
    // Ending at x = pivotX puts the page's own origin at 0 in the list, provided it is neither
    // scaled nor rotated.
    in.properties = {{"x", incoming->pivotX()}};
    in.onComplete = [weak] {
        auto self = weak.lock();
        if (!self || self->isDisposed()) return;
        self->flip_ = true;
        // Advancing the ring swaps the roles of the pages: the one that slid out becomes the
        // neighbour for the next flip.
        self->_select = self->_select->next();
        if (self->gesture) {
            self->gesture->isMove = true;
            self->gesture->setTarget(self->currentPage());
        }
    };
    juggler.tween(incoming, FLIP_TIME, in);
    (toLeft ? Prev : Next).dispatch(incoming);
}

void PageList::dispose() {
    // Signals are emptied first, so the teardown below cannot reach their listeners.
    onInit.removeAll();
    Prev.removeAll();
    Next.removeAll();
    currentNext.removeAll();
    currentPrev.removeAll();
    gestureListener_.disconnect();
    if (gesture) gesture->dispose();
    added_.disconnect();
    // Pages are reached through their nodes because the neighbour is usually detached and so not
    // among the children.
    for (const auto& node : {first_, second_})
        if (auto page = pageOf(node); page && !page->isDisposed()) {
            page->removeFromParent();
            page->dispose();
        }
    Sprite::dispose();
}

}  // namespace com::components
