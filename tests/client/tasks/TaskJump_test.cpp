#include "TaskFixture.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/game/common/ZRSession.h"
#include "client/game/net/data/s/SPlatformShare.h"
#include "client/game/net/message/TaskMessage.h"
#include "client/game/view/chat/component/ZRChatControllerComponent.h"
#include "client/game/view/chat/component/ZRChatMaxComponent.h"
#include "client/game/view/task/TaskDialog.h"

namespace tasktest {
namespace {

using game::view::chat::component::ZRChatControllerComponent;
using game::view::chat::component::ZRChatMaxComponent;
using game::view::task::TaskDialog;
using game::view::task::TaskJump;
using Kind = TaskJump::Kind;

using TaskJumps = TaskUnit;

// The chat jump works from any screen: without a controller on the chat layer it makes one, and with one
// it makes no second.
TEST_F(TaskJumps, ChatOpensTheFullChatWithOrWithoutAController) {
    auto dialogs = com::dialog::DialogMgr::instance();
    auto dlg = dialogs->open<TaskDialog>();
    ASSERT_TRUE(dlg);
    for (bool controllerFirst : {false, true}) {
        SCOPED_TRACE(controllerFirst);
        ZRChatControllerComponent::close();
        if (controllerFirst) ZRChatControllerComponent::open();
        const auto before = ZRChatControllerComponent::instance();
        dlg->runJump({Kind::Chat});
        const auto controller = ZRChatControllerComponent::instance();
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->parent(), game::common::ZRSession::layerChat().get());
        if (controllerFirst) {
            EXPECT_EQ(controller, before);
        }
        EXPECT_TRUE(dialogs->getDlg(com::dialog::DialogMgr::DialogClass::of<ZRChatMaxComponent>()));
        dialogs->closeDialog(com::dialog::DialogMgr::DialogClass::of<ZRChatMaxComponent>());
    }
    ZRChatControllerComponent::close();
}

// A share completes the task that was chosen when it was sent, and only when the server answers 0.
TEST_F(TaskJumps, AShareCompletesItsTaskOnlyOnTheServersYes) {
    auto shared = task({7, 5, 0, 27});
    auto other = task({8, 5, 0, 2});
    mgr->hash.put(7, shared);
    mgr->hash.put(8, other);
    game::net::message::TaskMessage controller;
    auto reply = [&](int code) {
        game::net::data::s::SPlatformShare m;
        m.code = static_cast<std::uint8_t>(code);
        controller.onShare(m);
    };
    mgr->currTaskId = 7;
    game::net::message::TaskMessage::getSpecialTask(1);
    EXPECT_EQ(shared->state, 0) << "sending completes nothing";
    reply(1);
    EXPECT_EQ(shared->state, 0);
    EXPECT_EQ(clienttest::rollTipText(), "proError");

    game::net::message::TaskMessage::getSpecialTask(1);
    mgr->currTaskId = 8;  // the player looks at another task meanwhile
    reply(0);
    EXPECT_EQ(shared->state, 1);
    EXPECT_EQ(other->state, 0);
    reply(0);  // an answer no request waits for
    EXPECT_EQ(other->state, 0);
}

}  // namespace
}  // namespace tasktest
