/*
 * Records what a ListCollection reports through onChange, a kind of change and an index, and
 * compares it with the calls made. Bad indexes must throw and leave the size and items as they
 * were. The last test changes the set of listeners from inside a notification.
 */
#include "engine/ui/ListCollection.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Error.h"

using engine::ListCollection;
using Change = ListCollection::Change;

TEST(ListCollection, ReportsEveryChangeWithItsIndex) {
    ListCollection c;
    std::vector<std::pair<Change, std::size_t>> seen;
    auto token = c.onChange.add([&](Change ch, std::size_t i) { seen.emplace_back(ch, i); });
    c.addItem(std::string("a"));
    c.addItemAt(std::string("b"), 0);
    c.setItemAt(std::string("c"), 1);
    c.updateItemAt(0);
    EXPECT_EQ(std::any_cast<std::string>(c.removeItemAt(0)), "b");
    c.setItems({1, 2, 3});
    c.removeAll();
    // setItems and removeAll each give a single Reset at index 0, however many items they touch.
    std::vector<std::pair<Change, std::size_t>> expected{
        {Change::Add, 0},    {Change::Add, 0},   {Change::Replace, 1}, {Change::Update, 0},
        {Change::Remove, 0}, {Change::Reset, 0}, {Change::Reset, 0}};
    EXPECT_EQ(seen, expected);
    token.disconnect();
    c.addItem(1);
    EXPECT_EQ(seen.size(), expected.size());
}

TEST(ListCollection, OutOfRangeThrowsAndLeavesItemsAlone) {
    auto c = ListCollection::of(std::vector<int>{1, 2});
    EXPECT_THROW(c->at(2), engine::Error);
    EXPECT_THROW(c->removeItemAt(2), engine::Error);
    EXPECT_THROW(c->addItemAt(0, 3), engine::Error);
    EXPECT_THROW(c->updateItemAt(5), engine::Error);
    EXPECT_EQ(c->size(), 2u);
    EXPECT_EQ(c->get<int>(1), 2);
    EXPECT_EQ(c->find([](const std::any& a) { return std::any_cast<int>(a) == 2; }), 1u);
}

TEST(ListCollection, ListenerMayRemoveAnotherDuringNotification) {
    ListCollection c;
    int calls = 0;
    // Declared before the first listener, which captures it by reference, and filled in
    // afterwards.
    engine::Connection second;
    // The returned connection is dropped, yet the listener goes on running: letting go of one does
    // not disconnect it.
    c.onChange.add([&](Change, std::size_t) {
        ++calls;
        second.disconnect();
    });
    second = c.onChange.add([&](Change, std::size_t) { ++calls; });
    c.addItem(1);
    c.addItem(2);
    // The first listener ran once for each item. Its second call disconnects an already closed
    // connection, which must do no harm.
    EXPECT_EQ(calls, 2);  // the second listener never ran
}
