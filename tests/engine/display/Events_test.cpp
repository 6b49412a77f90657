/*
 * Checks how events move through the display tree: stage arrival and departure notices, bubbling,
 * listener identity and lifetime, frame broadcasts, key input, and the child operations these
 * build on. The ordering tests build a small tree of named sprites, let listeners append strings
 * to a shared log, then compare the whole log with the expected sequence. That log is captured by
 * reference and cleared between phases, so a comparison covers only the actions since the last
 * clear. Later tests define their own sprite and event subclasses to check overridden child
 * operations, listener class checks and dispatch counting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/display/EnterFrameEvent.h"
#include "engine/display/EventClasses.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// The listeners hold a raw node pointer because a Ptr captured in a listener stored on the same
// node would keep that node alive in a cycle. The log is held by reference, so it must outlive any
// stage change of the node.
void listenStage(const Ptr<DisplayObject>& node, Log& log) {
    node->addEventListener(Event::ADDED_TO_STAGE,
                           [&log, n = node.get()](Event&) { log.push_back("+" + n->name()); });
    node->addEventListener(Event::REMOVED_FROM_STAGE,
                           [&log, n = node.get()](Event&) { log.push_back("-" + n->name()); });
}

Ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

// Target for member listeners. Object plus method pointer gives a listener an identity that can be
// named again later, to detect a duplicate or to remove it. The log is borrowed, not owned.
struct Handler {
    Log* log;
    void onEvent(Event& e) { log->push_back("member:" + e.type()); }
};

}  // namespace

// The tree is a(b(c), d), so the expected order is depth first: c, a grandchild of a, is told
// before d, a direct child. Removal uses the same parents-first order, not the reverse.
TEST(DisplayEvents, StageNoticesReachEveryNodeParentsFirst) {
    Stage stage(100, 100);
    Log log;
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    a->addChild(b);
    b->addChild(c);
    a->addChild(d);
    for (auto& n : {a, b, c, d}) listenStage(n, log);
    int added = 0;
    // b joined a before this listener existed, so the counter can only pick up an "added" sent
    // while a goes onto the stage.
    b->addEventListener(Event::ADDED, [&](Event&) { ++added; });

    stage.addChild(a);
    EXPECT_EQ(log, (Log{"+a", "+b", "+c", "+d"}));
    EXPECT_EQ(added, 0);  // "added" goes to the child that was added, and bubbles up from it only
    EXPECT_TRUE(c->isOnStage());
    log.clear();

    stage.removeChild(a);
    EXPECT_EQ(log, (Log{"-a", "-b", "-c", "-d"}));
    EXPECT_FALSE(c->isOnStage());
    EXPECT_EQ(a->parent(), nullptr);
    log.clear();

    // Adding to a container that is off the stage sends nothing until that container arrives.
    auto e = named("e");
    listenStage(e, log);
    // d went off the stage together with a, so e joins a detached tree here and gets its first
    // notice only when a returns.
    d->addChild(e);
    EXPECT_TRUE(log.empty());
    stage.addChild(a);
    EXPECT_EQ(log, (Log{"+a", "+b", "+c", "+d", "+e"}));
}

// Arrival and departure notices have to come in pairs: a node that was not told it arrived must
// not be told it left. The tree changes in the middle of the broadcast, so the engine must check
// each node again before telling it.
TEST(DisplayEvents, NoticesAlternateWhenListenersChangeTheTree) {
    Stage stage(100, 100);
    Log log;
    auto a = named("a"), b = named("b"), c = named("c");
    a->addChild(b);
    a->addChild(c);
    for (auto& n : {a, b, c}) listenStage(n, log);
    // a's handler removes c before c's turn: c gets no addedToStage and no removedFromStage.
    a->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { a->removeChild(c); });
    stage.addChild(a);
    EXPECT_EQ(log, (Log{"+a", "+b"}));
    EXPECT_FALSE(c->isOnStage());
}

TEST(DisplayEvents, MovingAChildBetweenParents) {
    Stage stage(100, 100);
    Log log;
    auto p1 = named("p1"), p2 = named("p2"), child = named("child");
    stage.addChild(p1);
    p1->addChild(child);
    listenStage(child, log);
    child->addEventListener(Event::REMOVED, [&](Event&) { log.push_back("removed"); });
    child->addEventListener(Event::ADDED, [&](Event&) { log.push_back("added"); });
    // One addChild call does the whole move: the child leaves p1, which also takes it off the
    // stage, and then joins p2. There is no "+child" at the end because p2 has no stage.
    p2->addChild(child);  // off stage
    EXPECT_EQ(log, (Log{"removed", "-child", "added"}));
    EXPECT_EQ(p1->numChildren(), 0);
    EXPECT_EQ(child->parent(), p2.get());
    // child already sits inside p2, so this would close a loop in the tree. Adding p2 to itself is
    // the shortest such loop.
    EXPECT_THROW(child->addChild(p2), Error);
    EXPECT_THROW(p2->addChild(p2), Error);
}

TEST(DisplayEvents, BubblingAndStopping) {
    auto top = named("top"), mid = named("mid"), leaf = named("leaf");
    top->addChild(mid);
    mid->addChild(leaf);
    Log log;
    for (auto& n : {top, mid, leaf})
        n->addEventListener("ping", [&log, n = n.get()](Event& e) {
            // Logs the listening node, then the target. The target stays the leaf while the event
            // climbs, so "top/leaf" means top heard an event that began at leaf.
            log.push_back(n->name() + "/" + static_cast<DisplayObject*>(e.target())->name());
        });
    leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(log, (Log{"leaf/leaf", "mid/leaf", "top/leaf"}));
    log.clear();
    // Without bubbling only the target's own listeners run, although the ancestors also listen for
    // this type.
    leaf->dispatchEventWith("ping", false);
    EXPECT_EQ(log, (Log{"leaf/leaf"}));
    log.clear();

    // stopPropagation lets the rest of mid's listeners run; stopImmediatePropagation does not.
    auto stopper = mid->addEventListener("ping", [](Event& e) { e.stopPropagation(); });
    // Added after the stopper on the same node, so this entry would be missing if stopPropagation
    // cut mid's own list short.
    mid->addEventListener("ping", [&](Event&) { log.push_back("mid-second"); });
    leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(log, (Log{"leaf/leaf", "mid/leaf", "mid-second"}));
    log.clear();
    // With the soft stopper gone, the missing mid and top entries below can only be due to the
    // immediate stop on leaf.
    stopper.disconnect();
    auto hard = leaf->addEventListener("ping", [](Event& e) { e.stopImmediatePropagation(); });
    leaf->addEventListener("ping", [&](Event&) { log.push_back("leaf-second"); });
    leaf->dispatchEventWith("ping", true);
    // The logging listener from the loop was added before the immediate stop and still runs.
    // "leaf-second" was added after it and is skipped, and so are both ancestors.
    EXPECT_EQ(log, (Log{"leaf/leaf"}));
}

// leaf detaches itself in its own listener, before the event reaches top. top can still hear it
// only if the ancestors were collected before the first listener ran; following parent() step by
// step would end at leaf.
TEST(DisplayEvents, BubblingUsesTheChainCapturedBeforeDispatch) {
    auto top = named("top"), leaf = named("leaf");
    top->addChild(leaf);
    Log log;
    leaf->addEventListener("ping", [&](Event&) { leaf->removeFromParent(); });
    top->addEventListener("ping", [&](Event&) { log.push_back("top heard it"); });
    leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(log, (Log{"top heard it"}));
}

TEST(DisplayEvents, ListenerIdentityAndRemovalDuringDispatch) {
    auto node = named("n");
    Log log;
    Handler h{&log};
    node->addEventListener("x", &h, &Handler::onEvent);
    node->addEventListener("x", &h, &Handler::onEvent);  // duplicate: ignored
    EXPECT_TRUE(node->hasEventListener("x"));
    // Declared before it is assigned because the lambda refers to it. The lambda first runs at
    // dispatch, when the assignment is complete.
    Connection self;
    self = node->addEventListener("x", [&](Event&) {
        log.push_back("once-by-hand");
        self.disconnect();
    });
    node->dispatchEventWith("x");
    node->dispatchEventWith("x");
    // The first dispatch runs both listeners and the lambda then disconnects itself, which leaves
    // the member alone for the second. One "member:x" per dispatch also shows that the duplicate
    // was not stored.
    EXPECT_EQ(log, (Log{"member:x", "once-by-hand", "member:x"}));
    // A single removal empties the list, even though the same pair was added twice.
    EXPECT_TRUE(node->removeEventListener("x", &h, &Handler::onEvent));
    EXPECT_FALSE(node->hasEventListener("x"));

    node->addEventListener("x", &h, &Handler::onEvent);
    node->addEventListener("y", &h, &Handler::onEvent);
    // One listener on "x" and one on "y" make 2: removal by object spans event types.
    EXPECT_EQ(node->removeEventListenersOf(&h), 2u);
    EXPECT_FALSE(node->hasEventListener("y"));

    // A member inherited from a base class, given with the derived object.
    struct Derived : Handler {};
    // Derived is an aggregate: the outer braces initialise it and the inner ones its Handler base.
    Derived d{{&log}};
    // The object is a Derived pointer while the method belongs to Handler. Adding and removing
    // must reduce this pair to the same identity, or the removal finds nothing.
    node->addEventListener("z", &d, &Handler::onEvent);
    EXPECT_TRUE(node->removeEventListener("z", &d, &Handler::onEvent));
}

TEST(DisplayEvents, TypedMemberListenersSkipOtherEventClasses) {
    struct KeyHandler {
        int keys = 0;
        void onKey(KeyboardEvent& e) { keys += static_cast<int>(e.keyCode()); }
    } kh;
    Stage stage(10, 10);
    stage.addEventListener(Event::KEY_DOWN, &kh, &KeyHandler::onKey);
    stage.processKey(true, 7);
    stage.dispatchEventWith(Event::KEY_DOWN);  // a plain Event of that type does not reach onKey
    // The 7 comes from processKey alone. Had the plain Event been passed to onKey, it would have
    // been read as a KeyboardEvent, which it is not.
    EXPECT_EQ(kh.keys, 7);
    stage.addEventListener(Event::KEY_UP, [](Event& e) { e.as<KeyboardEvent>().preventDefault(); });
    // The expected true reflects the preventDefault call made by the listener above.
    EXPECT_TRUE(stage.processKey(false, 0x1000016, true, false, false));
}

TEST(DisplayEvents, EnterFrameReachesListenersOnTheStageOnly) {
    Stage stage(100, 100);
    auto a = named("a"), b = named("b");
    stage.addChild(a);
    a->addChild(b);
    double sum = 0;
    int bCalls = 0;
    a->addEventListener(Event::ENTER_FRAME, [&](Event& e) { sum += e.as<EnterFrameEvent>().passedTime(); });
    b->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++bCalls; });
    EXPECT_EQ(stage.enterFrameListenerCount(), 2u);
    stage.advanceTime(0.5);
    a->removeChild(b);  // off stage: no more frames
    stage.advanceTime(0.25);
    // 0.5 + 0.25: a stays on the stage for both frames, while b sees only the first.
    EXPECT_DOUBLE_EQ(sum, 0.75);
    EXPECT_EQ(bCalls, 1);
    EXPECT_EQ(stage.enterFrameListenerCount(), 1u);
    a->addChild(b);
    // b kept its listener while it was away, so returning to the stage is enough to get frames
    // again.
    stage.advanceTime(0.1);
    EXPECT_EQ(bCalls, 2);
    // A listener that removes another node during the broadcast spares it this frame.
    a->addEventListener(Event::ENTER_FRAME, [&](Event&) { b->removeFromParent(); });
    // a comes before b in the broadcast, so b is already off the stage when its turn comes and its
    // count stays at 2.
    stage.advanceTime(0.1);
    EXPECT_EQ(bCalls, 2);
    a->dispose();
    EXPECT_EQ(stage.enterFrameListenerCount(), 0u);
    // 0.5 + 0.25 + 0.1 + 0.1. The clock adds up every advance, whatever the listeners do to the
    // tree.
    EXPECT_DOUBLE_EQ(stage.elapsed(), 0.95);
}

TEST(DisplayEvents, ContainerIndexOperations) {
    auto c = named("c");
    auto a = named("a"), b = named("b"), d = named("d");
    c->addChild(a);
    c->addChild(b);
    // Order of the children from here on: d a b after this insert, d b a after the swap, b a d
    // after setChildIndex, a b d after the sort, and b d a once a is added again.
    c->addChildAt(d, 0);
    EXPECT_EQ(c->getChildIndex(d.get()), 0);
    EXPECT_EQ(c->getChildByName("b"), b);
    c->swapChildren(a.get(), b.get());
    EXPECT_EQ(c->getChildAt(1), b);
    c->setChildIndex(d.get(), 2);
    EXPECT_EQ(c->getChildAt(2), d);
    c->sortChildren(
        [](const Ptr<DisplayObject>& x, const Ptr<DisplayObject>& y) { return x->name() < y->name(); });
    EXPECT_EQ(c->getChildAt(0), a);
    EXPECT_EQ(c->getChildAt(2), d);
    c->addChild(a);  // already a child: moved to the top
    EXPECT_EQ(c->getChildAt(2), a);
    EXPECT_TRUE(c->contains(a.get()));
    EXPECT_TRUE(c->contains(c.get()));
    EXPECT_THROW(c->getChildAt(3), Error);
    // Three children allow insert positions 0 to 3, so 5 is out of range.
    EXPECT_THROW(c->addChildAt(named("x"), 5), Error);
    // The end index is inclusive: 0 to 1 takes out b and d and leaves a. The true flag disposes
    // the removed children, so a, which stays, must not be disposed.
    c->removeChildren(0, 1, true);
    EXPECT_EQ(c->numChildren(), 1);
    EXPECT_TRUE(b->isDisposed());
    EXPECT_FALSE(a->isDisposed());
    // A child moved to the end by index, as addChild does.
    c->addChild(d);
    // c holds a and d, so the index passed is 2, although a itself is one of the two. It must be
    // accepted and mean "last", giving d a.
    c->addChildAt(a, c->numChildren());
    EXPECT_EQ(c->getChildAt(1), a);
    // Errors name an object without a name by its class and place.
    auto inner = std::make_shared<Sprite>();
    c->addChild(inner);
    try {
        inner->getChildAt(0);
        ADD_FAILURE();
    } catch (const Error& e) {
        // c now holds d, a and inner, which puts the unnamed sprite at index 2.
        EXPECT_NE(std::string(e.what()).find("Sprite (child 2 of Sprite 'c')"), std::string::npos)
            << e.what();
    }
}

TEST(DisplayEvents, AThrowingEnterFrameListenerDoesNotStarveTheOthers) {
    Stage stage(10, 10);
    auto a = named("a"), b = named("b");
    stage.addChild(a);
    stage.addChild(b);
    int bFrames = 0;
    a->addEventListener(Event::ENTER_FRAME, [](Event&) { throw Error("broken listener"); });
    b->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++bFrames; });
    // The sink drops log output while a's listener throws. setSink returns the previous sink,
    // which is put back before the check so that later tests log as before.
    auto previous = log::setSink([](log::Level, std::string_view) {});
    stage.advanceTime(0.1);
    stage.advanceTime(0.1);
    log::setSink(previous);
    // b follows a in the broadcast, so 2 means that the exception stopped neither the rest of a
    // frame nor the next one.
    EXPECT_EQ(bFrames, 2);
}

namespace {
// Routes the child operations to an inner content sprite, as a content-holding button does.
struct Routed : Sprite {
    Ptr<Sprite> content = std::make_shared<Sprite>();
    // content becomes the real child of this sprite. The overrides below then answer for content's
    // children, so numChildren() and children().size() can differ.
    Routed() { Sprite::addChild(content); }
    int numChildren() const override { return content->numChildren(); }
    Ptr<DisplayObject> removeChild(const DisplayObject* c, bool dispose) override {
        return content->removeChild(c, dispose);
    }
    bool contains(const DisplayObject* o) const override { return content->contains(o); }
};
}  // namespace

TEST(DisplayEvents, OverriddenChildOperationsDoNotBreakTheEngine) {
    Stage stage(100, 100);
    auto r = std::make_shared<Routed>();
    stage.addChild(r);
    auto inner = named("inner");
    r->content->addChild(inner);
    EXPECT_EQ(r->numChildren(), 1);
    auto direct = std::make_shared<Quad>(10, 10);
    // A qualified call puts the quad in the real child list, where the overridden numChildren()
    // does not see it.
    r->Sprite::addChild(direct);  // a real child beside the content
    EXPECT_EQ(r->numChildren(), 1);
    // Engine paths act on real children whatever the overrides say.
    direct->removeFromParent();
    // The overridden removeChild would look for the quad inside content, where it is not.
    // Detaching has to work on the real list, which then holds content alone.
    EXPECT_EQ(direct->parent(), nullptr);
    EXPECT_EQ(r->children().size(), 1u);
    EXPECT_EQ(stage.hitTest({5, 5}), &stage);
    r->content->addChild(std::make_shared<Quad>(10, 10));
    // The new quad lies two levels down, inside content. It can be hit only if the walk goes
    // through the real children.
    EXPECT_NE(stage.hitTest({5, 5}), &stage);
    EXPECT_TRUE(r->isAncestorOf(inner.get()));
}

namespace {
struct BaseEvent : Event {
    using Event::Event;
};
struct LeafEvent : BaseEvent {
    using BaseEvent::BaseEvent;
};
// Initialising a namespace-scope constant makes the declaration run before the tests start. From
// then on "leaf" is tied to LeafEvent.
const bool leafDeclared = EventClasses::declare<LeafEvent>({"leaf"});
}  // namespace

TEST(DisplayEvents, AMemberListenerOfAnotherEventClassIsRefusedWhenAdded) {
    struct H {
        int calls = 0;
        void onKey(KeyboardEvent&) { ++calls; }
        void onTouch(TouchEvent&) { ++calls; }
        void onAny(Event&) { ++calls; }
        void onBase(BaseEvent&) { ++calls; }
    } h;
    ASSERT_TRUE(leafDeclared);
    auto node = std::make_shared<Sprite>();
    try {
        node->addEventListener(Event::TOUCH, &h, &H::onKey);
        ADD_FAILURE() << "a KeyboardEvent listener of touch was taken";
    } catch (const Error& e) {
        std::string m = e.what();
        for (const char* word : {"'touch'", "KeyboardEvent", "TouchEvent"})
            EXPECT_NE(m.find(word), std::string::npos) << m;
    }
    // A refused listener must leave no trace in the list.
    EXPECT_FALSE(node->hasEventListener(Event::TOUCH));
    EXPECT_THROW(node->addEventListener(Event::ENTER_FRAME, &h, &H::onTouch), Error);
    EXPECT_THROW(node->addEventListener("leaf", &h, &H::onKey), Error);
    // The declared class, a base of it, Event itself, and types nobody declared are taken.
    node->addEventListener(Event::TOUCH, &h, &H::onTouch);
    node->addEventListener(Event::KEY_DOWN, &h, &H::onAny);
    node->addEventListener("leaf", &h, &H::onBase);
    node->addEventListener("custom", &h, &H::onKey);
    LeafEvent leaf("leaf");
    node->dispatchEvent(leaf);
    // Only onBase runs. The onKey refused for "leaf" above was not stored, and the other accepted
    // listeners wait for other types.
    EXPECT_EQ(h.calls, 1);
}

TEST(DisplayEvents, AnObjectRecreatedAtTheSameAddressDoesNotGetThatFramesEvent) {
    Stage stage(10, 10);
    int late = 0;
    auto first = named("first");
    auto second = named("second");
    stage.addChild(first);
    stage.addChild(second);
    first->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        // Destroy the next listener's node and make another in its place: it joined after this frame
        // began, so it waits for the next one.
        second->removeFromParent();
        // The stage let go of the node in the line above, so this drops the test's last reference
        // and the allocator may hand the same memory to the next sprite. An engine that told nodes
        // apart by address alone would take the new one for the old. The check holds whether or
        // not the address is reused.
        second.reset();
        second = named("again");
        second->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++late; });
        stage.addChild(second);
    });
    // An empty listener is enough to make the first "second" part of this frame's broadcast, due
    // after first.
    second->addEventListener(Event::ENTER_FRAME, [](Event&) {});
    stage.advanceTime(0.1);
    EXPECT_EQ(late, 0);
}

TEST(DisplayEvents, ExpiredWeakListenersLetGoOfTheirCapturesWhenAnotherIsAdded) {
    auto node = std::make_shared<Sprite>();
    auto owner = std::make_shared<int>(0);
    auto payload = std::make_shared<std::string>("captured");
    std::weak_ptr<std::string> held = payload;
    // The delegate watches owner without keeping it alive, but its lambda owns a copy of payload.
    // After both resets that copy is all that keeps the string alive.
    node->addEventListener("x", Delegate<Event&>::bound(owner, [payload](Event&) {}));
    payload.reset();
    owner.reset();
    EXPECT_FALSE(held.expired());  // nothing has looked at the list yet
    // Adding under another type must also sweep the expired entry under "x"; otherwise its
    // captures would stay in memory as long as the node does.
    node->addEventListener("y", [](Event&) {});
    EXPECT_TRUE(held.expired());
    EXPECT_FALSE(node->hasEventListener("x"));
}

TEST(DisplayEvents, DispatchEventWithBuildsNothingWhenNobodyListens) {
    struct Counting : Sprite {
        int dispatched = 0;
        // Counts the calls that get past the early exit in dispatchEventWith, then dispatches as
        // usual.
        void dispatchEvent(Event& e) override {
            ++dispatched;
            Sprite::dispatchEvent(e);
        }
    };
    auto node = std::make_shared<Counting>();
    node->dispatchEventWith("quiet");
    EXPECT_EQ(node->dispatched, 0);
    // The node itself does not listen for "loud", but an ancestor might, so a bubbling event
    // cannot be dropped early.
    node->dispatchEventWith("loud", true);  // bubbling events still travel
    EXPECT_EQ(node->dispatched, 1);
    node->addEventListener("quiet", [](Event&) {});
    node->dispatchEventWith("quiet");
    EXPECT_EQ(node->dispatched, 2);
}
