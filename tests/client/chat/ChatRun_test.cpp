/*
 * Plays one long session of the app against its embedded server: register, chat with a second
 * player, take the welcome mail, then log out through the settings. The steps build on each other,
 * so the test uses ASSERT where a later step needs the result. Taps go through the stage as
 * touches, and runUntil() keeps the app going until the expected dialog, row or reply is there. At
 * the end the test checks what logout must clear and what it must keep.
 */
#include <gtest/gtest.h>

#include "client/com/dialog/DialogMgr.h"
#include "client/game/common/Constants.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/managers/ZRMessageInfoManager.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/message/MailMessage.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/game/view/SystemSet/SystemSetDlg.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/chat/component/ZRChatControllerComponent.h"
#include "client/game/view/chat/component/ZRChatMaxComponent.h"
#include "client/game/view/chat/component/ZRChatMiniComponent.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/city/CityIcon.h"
#include "client/game/view/email/EmailDlg.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/support/EditionRun.h"
#include "devserver/RawClient.h"
#include "devserver/SocialService.h"
#include "engine/text/TextMarkup.h"

namespace chattest {
namespace {

using game::view::chat::component::ZRChatMaxComponent;
using game::view::chat::component::ZRChatMiniComponent;

// The edition in the town against its embedded server, and a second player on the same server.
class ChatRun : public clienttest::EditionRun {
protected:
    // Presses and releases at the centre of the object's bounds, so x 100 with width 40 is touched
    // at 120. The bounds are read at the moment of the call and no frame is run, so callers let
    // the layout settle before and wait for the effect after.
    void tap(const engine::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        app->stage().processTouch(engine::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
        app->stage().processTouch(engine::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
    }
    // Gives null while no dialog of the class is open; the waits below use that in both
    // directions.
    template <class T>
    std::shared_ptr<T> dialog() {
        return com::dialog::DialogMgr::instance()->getDlg<T>();
    }
    static std::string shown(const std::string& markup) {
        std::string out;
        for (const auto& run : engine::parseMarkup(markup, 0)) out += run.text;
        return out;
    }
    // Looks the dialog up on each call and answers false while it is closed, so it can be polled.
    // It searches for a part of the row, which leaves the channel label in front out of the
    // comparison.
    bool rowsHold(const std::string& text) {
        auto d = dialog<ZRChatMaxComponent>();
        if (!d) return false;
        for (std::size_t i = 0; i < d->chatMessages->rowCount(); ++i)
            if (shown(d->chatMessages->rowAt(i)).find(text) != std::string::npos) return true;
        return false;
    }
    void shot(const std::string& name) {
        // Runs a frame first so that the picture shows the latest state.
        frame();
        app->screenshot((std::filesystem::path(GAME_BINARY_DIR) / name).string());
    }
};

TEST_F(ChatRun, TwoPlayersTalkThenMailIsTakenAndTheSettingsLogOut) {
    if (!std::filesystem::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    start();
    ASSERT_TRUE(registerToTown("talker@mail.com", "secret1"));
    // A bare protocol client on the app's own I/O loop stands in for the second player, without a
    // stage or dialogs.
    devserver::test::RawClient peer(app->ioLoop(), server->gamePort());
    peer.newPlayer("listener");
    // Chat opens with hero level 5.
    for (const auto& [id, hero] : game::managers::HeroDataMgr::instance()->hash)
        if (hero) hero->level = 5;
    // The levels were raised in the client's data, and the small button shows up while the app
    // runs on, so it has to be waited for.
    ASSERT_TRUE(runUntil([] { return ZRChatMiniComponent::current() != nullptr; }));
    tap(*ZRChatMiniComponent::current()->button());
    ASSERT_TRUE(runUntil([&] { return dialog<ZRChatMaxComponent>() != nullptr; }));

    // The other player's line, markup and all, shows as typed.
    game::net::data::c::CChatSend line;
    line.type = 1;
    line.content = "hello <b>there</b>";
    peer.send(line);
    // Rows show the name the server gives out, so it is taken from the server's record and not
    // from the account name.
    const std::string listener = devserver::SocialService::displayName(*server->world().find("listener"));
    EXPECT_TRUE(runUntil([&] { return rowsHold(listener + " : hello <b>there</b>"); }, 5));
    // A line typed here reaches the other player.
    auto chat = dialog<ZRChatMaxComponent>();
    tap(*chat->txt_input);
    chat->txt_input->setText("hi listener");
    tap(*chat->enter_Scale9Button);
    // Kept outside the lambda because the condition runs many times: the reply may arrive in one
    // pass and the row appear in another. Other chat lines can reach the peer too, so the content
    // is compared and a hit is remembered.
    bool heard = false;
    ASSERT_TRUE(runUntil(
        [&] {
            // The short wait gives control back quickly, so the app's frames go on between two
            // looks at the peer.
            if (auto f = peer.waitFor(game::net::data::s::SChat::CMD, 0.01))
                heard = heard || devserver::test::RawClient::decode<game::net::data::s::SChat>(*f)->content ==
                                     "hi listener";
            return heard && rowsHold("hi listener");
        },
        5));
    shot("chat_run.png");

    // Logout from the settings: back on the login scene with nothing of the account left.
    tap(*chat->btn_close);
    // Makes sure the chat is gone before the taps on the town below.
    ASSERT_TRUE(runUntil([&] { return dialog<ZRChatMaxComponent>() == nullptr; }));
    auto town = scene<game::view::city::CityFace>();
    ASSERT_TRUE(town);

    // The welcome mail: read, its attachments taken, gone from the box, the coins arrived.
    game::managers::GameMgr::instance()->tollgateID = 2;  // mail opens after the first stage
    auto icon = town->icon;
    tap(*icon->btn_tcouh);
    // Gives the menu bar time to come to rest; tap() would otherwise aim at a button still on the
    // move.
    settle(0.5);
    tap(*icon->cityMenubar->btn_mail);
    ASSERT_TRUE(runUntil([&] {
        auto mail = dialog<game::view::email::EmailDlg>();
        // An id other than 0 means that a mail is selected, so the open dialog alone is not
        // enough.
        return mail && mail->emailId != 0;
    }));
    auto mail = dialog<game::view::email::EmailDlg>();
    // Kept now, because the dialog sets its id back to 0 once the mail is gone.
    const int welcome = mail->emailId;
    EXPECT_FALSE(game::net::message::MailMessage::isNotice);
    // Read before the attachments are taken, so that the gain of 1000 is measured against it.
    const int coins = game::managers::GameMgr::instance()->coin;
    shot("mail_run.png");
    tap(*mail->get__Scale9Button);
    // The box empties some time after the tap, so the coins are compared only after this wait.
    ASSERT_TRUE(runUntil([] { return game::net::message::MailMessage::emails.empty(); }));
    EXPECT_EQ(game::managers::GameMgr::instance()->coin, coins + 1000);
    EXPECT_EQ(mail->emailId, 0);
    tap(*mail->btn_close);
    ASSERT_TRUE(runUntil([&] { return dialog<game::view::email::EmailDlg>() == nullptr; }));

    // Puts a mark in the list of received mails, an id 40 above the welcome mail. It must turn up
    // in local storage after logout, which shows that the list was saved.
    game::net::message::MailMessage::getReceiveList().push_back(welcome + 40);
    // A static value would outlast the dialog and the account. It is set to 120 here so that the 0
    // expected below can only come from a reset.
    game::view::arena::ArenaDialog::_hornor = 120;
    tap(*town->icon->ico_hero);
    ASSERT_TRUE(runUntil([&] { return dialog<game::view::SystemSet::SystemSetDlg>() != nullptr; }));
    settle(0.5);
    tap(*dialog<game::view::SystemSet::SystemSetDlg>()->out_Scale9Button);
    ASSERT_TRUE(runUntil([&] { return dialog<game::dialog::ResignDlg>() != nullptr; }));
    settle(0.5);
    tap(*dialog<game::dialog::ResignDlg>()->ok_Scale9Button);
    // Both are needed: the login scene must be there, and its server dialog must have opened.
    ASSERT_TRUE(runUntil([&] {
        return scene<game::scene::LoginScene>() && dialog<game::view::login::SelectServerDlg>() != nullptr;
    }));
    // From here on the account's traces are checked: password, chat controller, messages,
    // connection, user id and arena value must be back to their empty state.
    EXPECT_TRUE(game::common::Constants::password.empty());
    EXPECT_FALSE(game::view::chat::component::ZRChatControllerComponent::instance());
    EXPECT_TRUE(game::managers::ZRMessageInfoManager::getMessages().empty());
    EXPECT_FALSE(game::net::GameSocket::instance()->connected());
    EXPECT_EQ(game::managers::GameMgr::instance()->uid, 0);
    EXPECT_EQ(game::view::arena::ArenaDialog::_hornor, 0);
    const auto stored =
        game::utils::LocalShareManager::getInstance()->get(game::utils::LocalShareManager::MAIL);
    // Ends the test if nothing was stored as text, before the value is read as a string.
    ASSERT_TRUE(stored.isString());
    EXPECT_NE(stored.asString().find(std::to_string(welcome + 40)), std::string::npos);
    // Only the server dialog may remain; the settings and the logout question must have closed.
    EXPECT_EQ(com::dialog::DialogMgr::instance()->currDialogs().size(), 1u);
}

}  // namespace
}  // namespace chattest
