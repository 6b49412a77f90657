/*
 * Pushes chat lines through the message store and checks what it keeps, how it words names and
 * content, and what it hands on. The fixture registers a panel callback that records the content
 * of forwarded lines, so a test can tell a line that was merely stored from one that also reached
 * the panel. The store is shared through instance() and keeps its lines between pushes, so a test
 * that counts more than once has to call clears() in between.
 */
#include <gtest/gtest.h>

#include "client/chat/ChatFixture.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/net/data/s/SChatSend.h"

namespace chattest {
namespace {

using game::manager::ZRFunctionManager;
using game::managers::ZRMessageInfoManager;

class ChatStore : public ChatStage {
protected:
    void SetUp() override {
        ChatStage::SetUp();
        // The first argument has to hold exactly a Line, because std::any_cast throws on another
        // type. The lambda owns its own reference to the list, so the list lives as long as the
        // registration does.
        ZRFunctionManager::registerFunction(
            game::manager::ZRGlobalDef::REFRESH_CHAT_PANEL,
            ZRFunctionManager::Callback::of([list = refreshed](const auto& args) {
                auto l = std::any_cast<ZRMessageInfoManager::Line>(args.at(0));
                list->push_back(l->content);
            }));
        refreshed->clear();
    }
    std::shared_ptr<std::vector<std::string>> refreshed = std::make_shared<std::vector<std::string>>();
};

struct CapCase {
    int type;
    int pushed;
    std::size_t kept;
};

TEST_F(ChatStore, EachChannelKeepsItsNewestLinesWithinItsCap) {
    for (const CapCase c :
         {CapCase{1, 101, 100}, CapCase{2, 51, 50}, CapCase{3, 51, 50}, CapCase{4, 100, 100}}) {
        // Also decides the state after the loop: the last pass empties type 1 and leaves 100 lines
        // of type 4, which the two counts at the end rely on.
        ZRMessageInfoManager::instance()->clears();
        for (int i = 0; i < c.pushed; ++i) push(line(c.type, 5, "amy", "line " + std::to_string(i)));
        auto kept = ZRMessageInfoManager::getTypeMessages(c.type);
        ASSERT_EQ(kept.size(), c.kept) << "channel " << c.type;
        EXPECT_EQ(kept.back()->content, "line " + std::to_string(c.pushed - 1));
        EXPECT_EQ(kept.front()->content, "line " + std::to_string(c.pushed - static_cast<int>(c.kept)));
    }
    // A full society channel leaves the world channel alone.
    for (int i = 0; i < 3; ++i) push(line(1, 5, "amy", "w"));
    EXPECT_EQ(ZRMessageInfoManager::getTypeMessages(1).size(), 3u);
    EXPECT_EQ(ZRMessageInfoManager::getTypeMessages(4).size(), 100u);
}

TEST_F(ChatStore, CommandLinesAreDroppedEverywhere) {
    int scrolled = 0;
    ZRMessageInfoManager::openHorn = [&](const auto&) { ++scrolled; };
    push(line(2, 5, "amy", "#gold 100"));
    push(line(1, 5, "amy", "#item 1 2"));
    EXPECT_TRUE(ZRMessageInfoManager::getMessages().empty());
    EXPECT_EQ(scrolled, 0);
    EXPECT_TRUE(refreshed->empty());
}

// The last argument of line() is the VIP level. The prefix goes on the name and on its first
// occurrence in the content, not the second. A name equal to the sender's id becomes "Player 12",
// or "Me" for id 7, but id 13 with level 2 keeps its digits behind the prefix and reads "VIP213".
TEST_F(ChatStore, NamesGetTheVipPrefixAndIdNamesTheirText) {
    push(line(1, 5, "amy", "amy says hi to amy", 3));
    push(line(1, 12, "12", "hello"));
    push(line(1, 7, "7", "mine"));
    push(line(1, 13, "13", "vip id", 2));
    push(line(1, 14, "", "nameless"));
    auto lines = ZRMessageInfoManager::getTypeMessages(1);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]->name, "VIP3amy");
    EXPECT_EQ(lines[0]->content, "VIP3amy says hi to amy");
    EXPECT_EQ(lines[1]->name, "Player 12");
    EXPECT_EQ(lines[2]->name, "Me");
    EXPECT_EQ(lines[3]->name, "VIP213");
    EXPECT_EQ(lines[4]->name, "Player 14");
}

TEST_F(ChatStore, ContentIsFilteredAndMarkupKeptAsTyped) {
    push(line(1, 5, "<font color=\"#ff0000\">x</font>", "a badword <b>&amp;</b>"));
    auto lines = ZRMessageInfoManager::getTypeMessages(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->content, "a ** <b>&amp;</b>");
    EXPECT_EQ(lines[0]->name, "<font color=\"#ff0000\">x</font>");
}

// An unknown channel is an error of the message: the line is neither stored nor handed on.
TEST_F(ChatStore, UnknownChannelsAreRefusedWithAnError) {
    EXPECT_ANY_THROW(push(line(0, 5, "amy", "zero")));
    EXPECT_ANY_THROW(push(line(9, 5, "amy", "nine")));
    EXPECT_TRUE(ZRMessageInfoManager::getMessages().empty());
    EXPECT_TRUE(ZRMessageInfoManager::getTypeMessages(9).empty());
    EXPECT_TRUE(refreshed->empty());
}

TEST_F(ChatStore, SystemLinesReachThePanelOnlyOnTheSystemTab) {
    int scrolled = 0;
    ZRMessageInfoManager::openSystem = [&](const auto&) { ++scrolled; };
    int tab = 100;
    ZRMessageInfoManager::shownChannel = [&] { return tab; };
    push(line(3, 0, "", "maintenance"));
    push(line(1, 5, "amy", "hi"));
    tab = 3;
    push(line(3, 0, "", "again"));
    EXPECT_EQ(scrolled, 2);
    // These are "hi" and "again": "maintenance" arrived on tab 100, so it was stored and scrolled
    // without a panel refresh.
    EXPECT_EQ(refreshed->size(), 2u);
    EXPECT_EQ(ZRMessageInfoManager::getTypeMessages(3).size(), 2u);
    // The first tab's history never holds system lines and comes oldest first.
    auto all = ZRMessageInfoManager::getMessages();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->content, "hi");
    ZRMessageInfoManager::instance()->clears();
    EXPECT_TRUE(ZRMessageInfoManager::instance()->getValues().empty());
}

TEST_F(ChatStore, HistoryKeepsArrivalOrderAcrossChannels) {
    now = 0;
    // With equal times on three channels, sorting by time alone could not settle the order, so
    // arrival has to break the tie.
    ZRMessageInfoManager::clock = [] { return 5.0; };  // all in one millisecond
    push(line(2, 5, "amy", "a"));
    push(line(1, 5, "amy", "b"));
    push(line(4, 5, "amy", "c"));
    push(line(1, 5, "amy", "d"));
    std::string order;
    for (const auto& l : ZRMessageInfoManager::getMessages()) order += l->content;
    EXPECT_EQ(order, "abcd");
}

TEST_F(ChatStore, SendResultCodesShowTheirTip) {
    game::net::data::s::SChatSend reply;
    reply.code = 2;
    ZRMessageInfoManager::instance()->onSend(reply);
    EXPECT_EQ(tipText(), "No horns left");
    // Takes the first tip off the screen, or tipText() could still find it after the second reply.
    if (auto tip = com::utils::RollTips::tips()) tip->removeFromParent();
    reply.code = 0;
    ZRMessageInfoManager::instance()->onSend(reply);
    EXPECT_EQ(tipText(), "");
}

}  // namespace
}  // namespace chattest
