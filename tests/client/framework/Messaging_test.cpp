/*
 * Checks who receives a message, in what order, and what happens when a receiver throws, leaves or
 * dies during delivery. Three routes are covered: the observer hub behind Facade, the
 * ViewDispatcher bus, also reached through EventMap, and the callbacks ZRFunctionManager keeps by
 * name. Receivers append to a list or raise a counter, and the tests compare the result with the
 * expected sequence. The logger test at the end stands apart: it needs no stage and swaps the
 * global log sink instead.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "client/com/mvc/Notification.h"
#include "client/com/view/EventMap.h"
#include "client/com/view/EventType.h"
#include "client/game/utils/ZRLogger.h"
#include "engine/core/Log.h"

namespace framework_test {
namespace {

using com::mvc::Facade;
using com::mvc::Notification;
using com::view::ViewDispatcher;
using game::manager::ZRFunctionManager;
using Listener = engine::EventDispatcher::Listener;

// The list is a function-local static and outlives a test, so a test that reads it must clear it
// first.
std::vector<std::string>& order() {
    static std::vector<std::string> o;
    return o;
}

// Records its name before it runs onNotify and before it throws, so a failing observer still shows
// up in order(). Its removeObserver takes it off "14010" alone; a registration under another name
// would stay.
class Observer : public com::mvc::IObserver {
public:
    explicit Observer(std::string name) : name(std::move(name)) {}
    std::string name;
    std::function<void()> onNotify;
    bool throws = false;
    void removeObserver() override { Facade::removeObserver("14010", this); }
    void handleNotification(com::mvc::INotification&) override {
        order().push_back(name);
        if (onNotify) onNotify();
        if (throws) throw std::runtime_error("observer failed");
    }
    std::vector<std::string> listNotificationName() override { return {"14010"}; }
};

TEST_F(Framework, HubDeliversNewestFirstThenTheBusInRegistrationOrder) {
    order().clear();
    // The test must hold these pointers for as long as it expects deliveries, since the hub does
    // not keep an observer alive.
    auto a = std::make_shared<Observer>("hubA");
    auto b = std::make_shared<Observer>("hubB");
    Facade::addObserver("14010", a);
    Facade::addObserver("14010", b);
    auto bus = ViewDispatcher::instance();
    bus->addEventListener("14010", [](engine::Event&) { order().push_back("busA"); });
    bus->addEventListener("14010", [](engine::Event&) { order().push_back("busB"); });
    Notification message("14010");
    EXPECT_TRUE(Facade::instance()->notifyObserver(message));
    ViewDispatcher::dispatch("14010", std::string("body"));
    // The hub call adds the first two names, newest registration first, and the dispatch adds the
    // last two, oldest first. Were the dispatch to reach the hub as well, the hub names would
    // appear twice.
    EXPECT_EQ(order(), (std::vector<std::string>{"hubB", "hubA", "busA", "busB"}));
    Notification nobody("99999");
    EXPECT_FALSE(Facade::instance()->notifyObserver(nobody));
}

TEST_F(Framework, HubRegistrationIsOncePerNameAndRemovalDuringDeliveryIsRespected) {
    order().clear();
    auto a = std::make_shared<Observer>("A");
    Facade::addObserver("14010", a);
    // The repeated registration is dropped, so the single removal below brings the count to 0 and
    // not to 1.
    Facade::addObserver("14010", a);
    Facade::removeObserver("14010", a.get());
    EXPECT_EQ(Facade::observerCount("14010"), 0u);

    auto b = std::make_shared<Observer>("B");
    auto self = std::make_shared<Observer>("self");
    Facade::addObserver("14010", a);
    Facade::addObserver("14010", b);
    Facade::addObserver("14010", self);
    // Delivery order is self, B, A. Self leaves during its own turn and B must still be reached; B
    // then removes A before A's turn, so A is not called although it was registered when delivery
    // began. The lambda captures self by reference, which avoids a shared_ptr that owns itself.
    self->onNotify = [&] { self->removeObserver(); };
    b->onNotify = [&] { Facade::removeObserver("14010", a.get()); };
    Notification n("14010");
    Facade::instance()->notifyObserver(n);
    EXPECT_EQ(order(), (std::vector<std::string>{"self", "B"}));

    Facade::addObserver("11007", a);
    Facade::addObserver("11004", a);
    // Removal works per name: leaving "11007" keeps the same observer registered under "11004".
    Facade::removeObserver("11007", a.get());
    EXPECT_FALSE(Facade::hasObserver("11007", a.get()));
    EXPECT_TRUE(Facade::hasObserver("11004", a.get()));
}

TEST_F(Framework, GuardedDeliveryKeepsTheOtherObserversAndTheNextMessage) {
    order().clear();
    auto a = std::make_shared<Observer>("A");
    auto b = std::make_shared<Observer>("B");
    b->throws = true;
    Facade::addObserver("14010", a);
    Facade::addObserver("14010", b);
    Notification n("14010");
    // B is the newest and runs first. Its exception leaves notifyObserver at once, so A gets
    // nothing.
    EXPECT_THROW(Facade::instance()->notifyObserver(n), std::runtime_error);
    EXPECT_EQ(order(), (std::vector<std::string>{"B"}));
    order().clear();
    EXPECT_TRUE(Facade::instance()->notifyObserverGuarded(n));
    // The second guarded call shows that a failed delivery neither unregisters B nor blocks the
    // next message: B still throws and A still follows it, both times.
    EXPECT_TRUE(Facade::instance()->notifyObserverGuarded(n));
    EXPECT_EQ(order(), (std::vector<std::string>{"B", "A", "B", "A"}));

    auto bus = ViewDispatcher::instance();
    int heard = 0;
    bus->addEventListener("23", [](engine::Event&) { throw std::runtime_error("listener failed"); });
    bus->addEventListener("24", [&](engine::Event&) { ++heard; });
    // The failure of "23" must stay inside its own dispatch, so that the listener of "24" is
    // reached afterwards.
    EXPECT_NO_THROW(ViewDispatcher::dispatchGuarded("23"));
    ViewDispatcher::dispatchGuarded("24");
    EXPECT_EQ(heard, 1);
}

TEST_F(Framework, ObserverThatDiedWithoutRemovingItselfIsSkipped) {
    order().clear();
    auto a = std::make_shared<Observer>("A");
    Facade::addObserver("14010", a);
    // This was the last owning reference, so the observer is destroyed while its entry is still
    // registered. Delivery has to skip the entry, and the count is 0 afterwards.
    a.reset();
    Notification n("14010");
    Facade::instance()->notifyObserver(n);
    EXPECT_TRUE(order().empty());
    EXPECT_EQ(Facade::observerCount("14010"), 0u);
}

// Gives the listener an object and a member function, a pair that can be compared, so two Listener
// values built separately can be recognised as the same one.
struct Owner {
    int calls = 0;
    void on(engine::Event&) { ++calls; }
};

TEST_F(Framework, EventMapRefusesDuplicatesAndSuspendResumeKeepsOrder) {
    auto bus = ViewDispatcher::instance();
    Owner owner;
    com::view::EventMap map;
    map.mapListener(bus, "25", Listener(&owner, &Owner::on));
    // A new Listener value for the same owner and method counts as a duplicate; if it were
    // accepted, one dispatch would raise calls to 2.
    map.mapListener(bus, "25", Listener(&owner, &Owner::on));
    ViewDispatcher::dispatch("25");
    EXPECT_EQ(owner.calls, 1);
    map.unmapListeners();
    ViewDispatcher::dispatch("25");
    EXPECT_EQ(owner.calls, 1);

    std::vector<std::string> seen;
    auto l1 = Listener::of([&](engine::Event&) { seen.push_back("1"); });
    auto l2 = Listener::of([&](engine::Event&) { seen.push_back("2"); });
    auto l3 = Listener::of([&](engine::Event&) { seen.push_back("3"); });
    map.mapListener(bus, "26", l1);
    map.mapListener(bus, "26", l2);
    map.suspend();
    // A listener mapped during the suspension stays silent like the others until resume. It then
    // comes ahead of the two mapped earlier, which keep their own order, hence 3, 1, 2.
    map.mapListener(bus, "26", l3);
    ViewDispatcher::dispatch("26");
    EXPECT_TRUE(seen.empty());
    map.resume();
    ViewDispatcher::dispatch("26");
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "1", "2"}));
}

TEST_F(Framework, BusListenerAddedDuringADispatchHearsTheNextOne) {
    auto bus = ViewDispatcher::instance();
    int late = 0;
    auto lateListener = Listener::of([&](engine::Event&) { ++late; });
    // The outer listener registers lateListener while "23" is being delivered. The running
    // dispatch does not pick it up, so late stays 0, and the next dispatch calls it once.
    // lateListener is a named value because the outer listener adds it again on the second
    // dispatch, and late must still end at 1.
    bus->addEventListener("23", [&](engine::Event&) { bus->addEventListener("23", lateListener); });
    ViewDispatcher::dispatch("23");
    EXPECT_EQ(late, 0);
    ViewDispatcher::dispatch("23");
    EXPECT_EQ(late, 1);
    com::view::EventType event("x", 5);
    ASSERT_TRUE(event.dataAs<int>());
    EXPECT_EQ(*event.dataAs<int>(), 5);
    EXPECT_FALSE(event.bubbles());
}

using Args = ZRFunctionManager::Args;

TEST_F(Framework, NamedCallbacksStandOnceAndOneShotsRunOnce) {
    int f = 0;
    auto cb = ZRFunctionManager::Callback::of([&](const Args&) { ++f; });
    ZRFunctionManager::registerFunction("stop_city_animatable", cb);
    // The same callback under the same name is refused together with its one-shot flag. Had the
    // flag been taken over, the entry would vanish after the first run and f would stop at 1.
    ZRFunctionManager::registerFunction("stop_city_animatable", cb, true);
    EXPECT_EQ(ZRFunctionManager::count("stop_city_animatable"), 1u);
    ZRFunctionManager::executeFunction("stop_city_animatable");
    ZRFunctionManager::executeFunction("stop_city_animatable");
    EXPECT_EQ(f, 2);  // the first registration, not one-shot

    int once = 0;
    ZRFunctionManager::registerFunction("k", ZRFunctionManager::Callback::of([&](const Args&) { ++once; }),
                                        true);
    ZRFunctionManager::executeFunction("k");
    // The one-shot entry is gone after the first run, so this call finds nothing to run and is
    // harmless.
    ZRFunctionManager::executeFunction("k");
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ZRFunctionManager::count("k"), 0u);

    std::vector<int> honour;
    ZRFunctionManager::registerFunction(
        "pvp_refrhes_honor", ZRFunctionManager::Callback::of(
                                 [&](const Args& a) { honour.push_back(std::any_cast<int>(a.at(0))); }));
    // The argument travels as std::any, so the callback has to cast to the exact type passed, here
    // int.
    ZRFunctionManager::executeFunction("pvp_refrhes_honor", 120);
    EXPECT_EQ(honour, std::vector<int>{120});
    // Given no callback, the removal clears the name. Executing it with 121 then does nothing, and
    // honour keeps its one entry.
    ZRFunctionManager::removeFunction("pvp_refrhes_honor");
    ZRFunctionManager::executeFunction("pvp_refrhes_honor", 121);
    EXPECT_EQ(honour.size(), 1u);
}

TEST_F(Framework, NamedCallbacksRunOverACopyOfTheList) {
    std::vector<std::string> runs;
    ZRFunctionManager::Callback b =
        ZRFunctionManager::Callback::of([&](const Args&) { runs.push_back("B"); });
    ZRFunctionManager::Callback c =
        ZRFunctionManager::Callback::of([&](const Args&) { runs.push_back("C"); });
    // The first run works on a copy holding A and B. A removes B and adds C, yet B still runs and
    // C has to wait. The second run copies A and C, and A's renewed removal of the absent B does
    // no harm. The body captures b and c by reference, so both are declared before it.
    ZRFunctionManager::Callback a = ZRFunctionManager::Callback::of([&](const Args&) {
        runs.push_back("A");
        ZRFunctionManager::removeFunction("key", b);
        ZRFunctionManager::registerFunction("key", c);
    });
    ZRFunctionManager::registerFunction("key", a);
    ZRFunctionManager::registerFunction("key", b);
    ZRFunctionManager::executeFunction("key");
    EXPECT_EQ(runs, (std::vector<std::string>{"A", "B"}));
    runs.clear();
    ZRFunctionManager::executeFunction("key");
    EXPECT_EQ(runs, (std::vector<std::string>{"A", "C"}));
}

TEST_F(Framework, AThrowingCallbackStopsItsRunUnlessGuarded) {
    int after = 0;
    ZRFunctionManager::registerFunction("key", ZRFunctionManager::Callback::of([](const Args&) {
                                            throw std::runtime_error("callback failed");
                                        }),
                                        true);
    ZRFunctionManager::registerFunction("key",
                                        ZRFunctionManager::Callback::of([&](const Args&) { ++after; }));
    // The first callback throws out of executeFunction, so the second is not reached. A one-shot
    // entry leaves the list only after a run that returns, which is why both entries are still
    // counted below.
    EXPECT_THROW(ZRFunctionManager::executeFunction("key"), std::runtime_error);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(ZRFunctionManager::count("key"), 2u);  // the one-shot that raised stays
    // The one-shot throws again here, but the guard carries on to the next callback and after
    // becomes 1.
    ZRFunctionManager::executeFunctionGuarded("key");
    EXPECT_EQ(after, 1);
}

TEST(ZRLogger, WritesOnlyInADebugRuntimeAndErrorAlwaysRaises) {
    std::vector<std::string> lines;
    // The sink is global and the lambda writes into the local lines, so the previous sink must be
    // put back before this test ends.
    auto previous =
        engine::log::setSink([&](engine::log::Level, std::string_view m) { lines.emplace_back(m); });
    game::utils::ZRLogger::debugRuntime = false;
    game::utils::ZRLogger::warn("quiet");
    try {
        // With the debug runtime off, error writes nothing but still raises, and what() carries
        // the bare prefix without "boom". FAIL is reached only if no exception came.
        game::utils::ZRLogger::error("boom");
        FAIL();
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "[Error]:");
    }
    EXPECT_TRUE(lines.empty());
    game::utils::ZRLogger::debugRuntime = true;
    // Arguments are joined without a separator: "a text" and 1 become "a text1".
    game::utils::ZRLogger::warn("a text", 1);
    // A log call with no arguments counts as an error at any level name: it writes the fixed line
    // under the error prefix and raises.
    EXPECT_THROW(game::utils::ZRLogger::info(), engine::Error);
    engine::log::setSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"[Warn]a text1", "[Error]:[Sorry, print logger not Empty!]"}));
}

}  // namespace
}  // namespace framework_test
