/*
 * Drives the full chat dialog on a headless stage: sending, the cool-down, the length limit, the
 * horn tab, the rows of each tab and the change between dialog and small button. The fixture puts
 * a collector in place of the app's send function, so tests read requests from sent, while
 * incoming lines enter through push() of the base class. Two clocks are kept apart: frames() runs
 * the stage, and wait() moves the wall-clock time that the timers read.
 */
#include <gtest/gtest.h>

#include "client/chat/ChatFixture.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/ZRSession.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/view/chat/ChatViews.h"
#include "client/game/view/chat/component/ZRChatControllerComponent.h"
#include "client/game/view/chat/component/ZRChatMaxComponent.h"
#include "client/game/view/chat/component/ZRChatMiniComponent.h"
#include "client/game/view/component/ZRFastBuyComponent.h"
#include "engine/anim/RealTimerSource.h"

namespace chattest {
namespace {

using game::managers::GameMgr;
using game::view::chat::component::ZRChatControllerComponent;
using game::view::chat::component::ZRChatMaxComponent;

// The full chat over a controller with a chat time of 3, the requests it sends caught, the app's
// wall-clock timers on a clock of the test's own.
class ChatDialog : public ChatStage {
protected:
    ChatDialog() : ChatStage(Layers::Fresh) {}
    void SetUp() override {
        ChatStage::SetUp();
        // A plain pointer to a member of this fixture; TearDown sets it back to null before the
        // fixture is destroyed.
        com::view::ViewRuntime::timers = &timers;
        game::view::chat::ChatViews::install();
        game::managers::ZRMessageInfoManager::clock = [this] { return now; };
        // Keeps chat requests as "type:content", such as "1:hello"; other messages are dropped.
        com::view::ViewRuntime::sendData = [this](const std::shared_ptr<com::net::IData>& m) {
            if (auto c = std::dynamic_pointer_cast<game::net::data::c::CChatSend>(m))
                sent.push_back(std::to_string(c->type.value) + ":" + c->content);
        };
        GameMgr::instance()->chatTime = 3;
        GameMgr::instance()->horn = 0;
        app().stage().addChild(game::common::ZRSession::layerChat());
        ZRChatControllerComponent::open();
        dialog = com::dialog::DialogMgr::instance()->open<ZRChatMaxComponent>();
        // A fatal failure in SetUp makes the test body be skipped, so the tests can use dialog
        // without checking it again.
        ASSERT_TRUE(dialog);
        frames(1);
    }
    void TearDown() override {
        com::dialog::DialogMgr::instance()->closeAllDialog();
        ZRChatControllerComponent::close();
        game::common::ZRSession::layerChat()->removeFromParent();
        com::view::ViewRuntime::timers = nullptr;
        ChatStage::TearDown();
    }
    // Moves wall-clock time only: the frame clock stands still.
    void wait(double seconds) {
        // Rounds to whole steps of 50 ms, so 1.05 s is 21 steps. The timers are polled after each
        // step, not once after a long jump.
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i) {
            wallClock += std::chrono::milliseconds(50);
            timers.poll();
        }
    }
    void send(const std::string& text) {
        // Takes away the tip of an earlier send, so that tipText() afterwards tells about this
        // one.
        if (auto tip = com::utils::RollTips::tips()) tip->removeFromParent();
        dialog->txt_input->setText(text);
        dialog->onSendChatHandler();
    }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < dialog->chatMessages->rowCount(); ++i)
            out.push_back(shown(dialog->chatMessages->rowAt(i)));
        return out;
    }
    // Must stay declared above timers: members are initialized in order of declaration, and the
    // clock handed to timers reads this value.
    std::chrono::steady_clock::time_point wallClock = std::chrono::steady_clock::now();
    engine::RealTimerSource timers{engine::Clock([this] { return wallClock; })};
    engine::Ptr<ZRChatMaxComponent> dialog;
    std::vector<std::string> sent;
};

TEST_F(ChatDialog, WorldLinesWaitForTheCoolDown) {
    send("hello");
    EXPECT_EQ(sent, std::vector<std::string>{"1:hello"});
    EXPECT_EQ(dialog->txt_input->text(), "");
    // Refused by the cool-down. Nothing is sent, and the typed text stays in the field for another
    // try.
    send("again");
    EXPECT_EQ(tipText(), "3 s before the next line");
    EXPECT_EQ(dialog->txt_input->text(), "again");
    // The cool-down goes on while the dialog is closed and the frame clock stands still.
    com::dialog::DialogMgr::instance()->closeAllDialog();
    wait(1.05);
    // The old pointer belongs to the closed dialog, so the reopened one has to be fetched before
    // the next send.
    dialog = com::dialog::DialogMgr::instance()->open<ZRChatMaxComponent>();
    ASSERT_TRUE(dialog);
    send("again");
    EXPECT_EQ(tipText(), "2 s before the next line");
    // Together with the 1.05 s above this makes 3.35 s, past the cool-down of 3.
    wait(2.3);
    send("again");
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.back(), "1:again");
}

TEST_F(ChatDialog, TheByteLimitCountsTheTextAsSent) {
    // The limit lies at 90 bytes with the 2 extra bytes counted: 88 + 2 still goes, 89 + 2 does
    // not. The accented letter is one character but two bytes, so counting characters would let
    // the second case through.
    struct Case {
        std::string text;
        bool goes;
    } cases[] = {
        {std::string(86, 'a') + "\xC3\xA9", true},   // 88 bytes + 2
        {std::string(87, 'a') + "\xC3\xA9", false},  // 89 bytes + 2
        {"  " + std::string(88, 'b') + "  ", true},  // blanks trimmed first
    };
    for (const auto& c : cases) {
        // A new controller starts without a cool-down; otherwise the line sent by the first case
        // would hold up the second, and the tip would be the wrong one.
        ZRChatControllerComponent::close();
        ZRChatControllerComponent::open();
        sent.clear();
        send(c.text);
        EXPECT_EQ(sent.size(), c.goes ? 1u : 0u) << c.text.size();
        if (!c.goes) {
            EXPECT_EQ(tipText(), "Too long");
            // A line that is too long is cleared from the field, unlike one held back by the
            // cool-down.
            EXPECT_EQ(dialog->txt_input->text(), "");
        }
    }
    // "Type here" is the prompt from the text pack, so an untouched field counts as empty. The
    // last case above has just sent a line, so the check for empty text must also come before the
    // cool-down.
    for (const std::string empty : {"", "   ", "Type here"}) {
        send(empty);
        EXPECT_EQ(tipText(), "Say something first");
    }
}

TEST_F(ChatDialog, HornTabNeedsHornsAndHasNoCoolDown) {
    // Tab 1 sends lines of type 2. Without horns the purchase dialog opens in place of a send.
    dialog->select(1);
    send("loud");
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(com::dialog::DialogMgr::instance()->isShow<game::view::component::ZRFastBuyComponent>());
    com::dialog::DialogMgr::instance()->closeDialog(
        com::dialog::DialogMgr::DialogClass::of<game::view::component::ZRFastBuyComponent>());
    GameMgr::instance()->horn = 2;
    // Two lines right after each other both go out, which on the world tab the cool-down would
    // prevent.
    send("loud");
    send("louder");
    EXPECT_EQ(sent, (std::vector<std::string>{"2:loud", "2:louder"}));
}

TEST_F(ChatDialog, RowsShowNamesAndLinesAsTypedPerTab) {
    push(line(1, 5, "<i>amy</i>", "<b>hi</b> &amp;"));
    push(line(2, 6, "bob", "horn line"));
    push(line(3, 0, "", "system line"));
    push(line(4, 8, "cid", "society"));
    // The first tab shows types 1 and 2 but neither 3 nor 4. Tags in names and lines appear as
    // typed, so they must not be taken for markup.
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"[World]<i>amy</i> : <b>hi</b> &amp;", "[Horn]bob : horn line"}));
    dialog->select(2);
    EXPECT_EQ(rows(), std::vector<std::string>{"[System] : system line"});
    push(line(1, 5, "amy", "not here"));
    push(line(3, 0, "", "live system"));
    // Of the two live lines only the system line joins this tab.
    EXPECT_EQ(rows().size(), 2u);
    // An index without a tab must leave the selection alone. The first tab would hold three rows
    // by now, so two rows mean that the system tab is still shown.
    dialog->select(7);
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(ChatDialog, TheButtonAndTheDialogTakeTurns) {
    using game::view::chat::component::ZRChatMiniComponent;
    dialog->close();
    frames(2);
    game::manager::ZRFunctionManager::executeFunction(game::manager::ZRGlobalDef::MIN_SWITCHOVER_MAX);
    EXPECT_FALSE(ZRChatMiniComponent::current());
    // Fetched again, because the dialog that the switch brought up is not the one closed above.
    dialog = com::dialog::DialogMgr::instance()->getDlg<ZRChatMaxComponent>();
    ASSERT_TRUE(dialog);
    dialog->close();
    frames(2);
    EXPECT_TRUE(game::view::chat::component::ZRChatMiniComponent::current());
    ZRChatControllerComponent::open();
    // Opening the controller a second time must not add a second child to the chat layer.
    EXPECT_EQ(game::common::ZRSession::layerChat()->numChildren(), 1u);
}

}  // namespace
}  // namespace chattest
