/*
 * Registers listeners on a signal, dispatches, then checks what was called, in which order and how
 * many listeners remain. Member functions and free functions can be compared, so they are removed
 * by naming them again; a lambda can only be removed through the Connection that add returns. The
 * listeners write to locals captured by reference or pointer, so those locals have to outlive
 * every dispatch that reaches them. Several tests change, empty or destroy the signal from inside
 * a running listener.
 */
#include "engine/signal/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/signal/ScopedConnection.h"

using engine::Connection;
using engine::Signal;

namespace {

// Two members with the same signature but different separators, so an entry tells which one ran:
// "a" called with 1 logs "a:1" or "a#1". The log is borrowed and must outlive the recorder.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void onValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void other(int v) { log->push_back(name + "#" + std::to_string(v)); }
};

std::vector<int>* gFreeLog = nullptr;  // free functions need somewhere to write in this test only
// Dereferences gFreeLog unchecked, so the pointer must be set before a dispatch reaches this
// listener.
void freeListener(int v) {
    gFreeLog->push_back(v);
}

}  // namespace

TEST(Signal, DuplicateMemberOrFunctionIsAddedOnce) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Signal<int> s;
    s.add(&a, &Recorder::onValue);
    s.add(&a, &Recorder::onValue);
    s.addOnce(&a, &Recorder::onValue);
    s.add(&a, &Recorder::other);  // another member of the same object is another listener
    std::vector<int> freeLog;
    gFreeLog = &freeLog;
    s.add(&freeListener);
    s.add(&freeListener);
    // Six registrations leave three listeners: onValue, other and freeListener.
    EXPECT_EQ(s.numListeners(), 3u);
    s.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a#1"}));
    EXPECT_EQ(freeLog, std::vector<int>{1});

    // True here also shows that the repeated addOnce did not turn the existing listener into a
    // one-shot: the dispatch would have dropped it.
    EXPECT_TRUE(s.remove(&a, &Recorder::onValue));
    EXPECT_FALSE(s.remove(&a, &Recorder::onValue));
    EXPECT_TRUE(s.remove(&freeListener));
    EXPECT_EQ(s.numListeners(), 1u);
    gFreeLog = nullptr;
}

TEST(Signal, LambdasAreDistinctAndRemovedByConnection) {
    Signal<> s;
    int calls = 0;
    auto f = [&] { ++calls; };
    Connection c1 = s.add(f);
    s.add(f);  // a callable has no comparable identity: two registrations
    EXPECT_EQ(s.numListeners(), 2u);
    EXPECT_TRUE(c1.connected());
    s.remove(c1);
    EXPECT_FALSE(c1.connected());
    s.dispatch();
    EXPECT_EQ(calls, 1);
    c1.disconnect();  // harmless a second time
}

TEST(Signal, OneShotsRunOnceInTheOrderAdded) {
    Signal<int> s;
    std::vector<std::string> log;
    s.addOnce([&](int) { log.push_back("once1"); });
    s.add([&](int) { log.push_back("always"); });
    s.addOnce([&](int) { log.push_back("once2"); });
    s.dispatch(0);
    s.dispatch(0);
    EXPECT_EQ(log, (std::vector<std::string>{"once1", "always", "once2", "always"}));
    EXPECT_EQ(s.numListeners(), 1u);
}

TEST(Signal, ChangesDuringDispatchApplyAsDocumented) {
    Signal<> s;
    std::vector<std::string> log;
    // Declared ahead of the first listener, which captures it by reference and reads it only at
    // dispatch, after it has been assigned below.
    Connection second;
    s.add([&] {
        log.push_back("first");
        second.disconnect();                    // removed before its turn: not called
        s.add([&] { log.push_back("late"); });  // added now: runs from the next dispatch
    });
    second = s.add([&] { log.push_back("second"); });
    Connection self;
    self = s.add([&] {
        log.push_back("self");
        self.disconnect();  // removing itself while running is safe
    });
    s.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "self"}));
    log.clear();
    // "first" adds another "late" in this round too, but that one waits for a third dispatch, so a
    // single "late" is logged.
    s.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(Signal, RemoveAllDuringDispatchStopsTheRest) {
    Signal<> s;
    int later = 0;
    s.add([&] { s.removeAll(); });
    s.add([&] { ++later; });
    s.dispatch();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Signal, SharedOwnerIsHeldWeaklyAndRemovableByOwner) {
    std::vector<std::string> log;
    Signal<int> s;
    auto r = std::make_shared<Recorder>(Recorder{&log, "r"});
    s.add(r, &Recorder::onValue);
    auto owner = std::make_shared<int>(0);
    // A lambda has no owner of its own; binding it to one lets it expire like the member listener
    // above.
    s.add(engine::Delegate<int>::bound(owner, [&](int v) { log.push_back("bound" + std::to_string(v)); }));
    s.dispatch(1);
    r.reset();
    owner.reset();
    s.dispatch(2);  // both owners gone: nothing runs, and the entries drop out
    EXPECT_EQ(log, (std::vector<std::string>{"r:1", "bound1"}));
    EXPECT_EQ(s.numListeners(), 0u);

    Recorder a{&log, "a"};
    s.add(&a, &Recorder::onValue);
    s.add(&a, &Recorder::other);
    // Matches on the object alone, whichever member was registered, hence two.
    EXPECT_EQ(s.removeOwner(&a), 2u);
}

TEST(Signal, DestroyingTheSignalInsideDispatchIsSafe) {
    auto s = std::make_unique<Signal<>>();
    int after = 0;
    // The signal is destroyed while its own dispatch is still on the stack, and the connection
    // outlives it. Both connected and disconnect must therefore work without the signal.
    Connection c = s->add([&] { s.reset(); });
    s->add([&] { ++after; });
    s->dispatch();
    EXPECT_EQ(after, 0);  // the list was cleared with the signal
    EXPECT_FALSE(c.connected());
    c.disconnect();
}

TEST(Signal, ScopedConnectionDisconnectsWithItsOwner) {
    Signal<> s;
    int calls = 0;
    {
        engine::ScopedConnection scoped = s.add([&] { ++calls; });
        s.dispatch();
    }
    s.dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.numListeners(), 0u);
}
