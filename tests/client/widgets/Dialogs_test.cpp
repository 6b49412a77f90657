/*
 * Opens the game's dialogs through the dialog manager, taps their buttons and checks which
 * callbacks, hooks and messages follow. The message dialog decides by the text on show what its Ok
 * does, so the connection, the notices and direct callers can share one instance. Network and
 * logout are replaced by static hooks, which the tests point at local counters. As an open dialog
 * is handed out again rather than created anew, tests that loop over cases close it before the
 * next pass.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "client/game/dialog/MsgTipsDlg.h"
#include "client/game/dialog/NoticeDlg.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/dialog/TipPanelDlg.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/s/SNotice.h"
#include "engine/text/TextMarkup.h"

namespace widgets_test {
namespace {

using game::dialog::MsgDialog;
using game::dialog::ResignDlg;

TEST_F(Widgets, MsgDialogOkActsOnTheTextShown) {
    // The flags say what Ok must lead to: the caller's callback, a closed dialog, a call to the
    // connect hook or a call to the logout hook.
    struct Case {
        std::string text;
        bool callback, closed, reconnect, logout;
    };
    const std::string waiting = "Connecting ... Please wait";
    // The reconnect text starts a connection and keeps the dialog open. The shutdown and second
    // login texts log out. For the other two, Ok runs the callback and closes.
    for (const auto& c : {Case{"Your network seem unstable, reconnect please", false, false, true, false},
                          Case{"Server will be shut down!", false, true, false, true},
                          Case{"Your account is already logged in elsewhere!", false, true, false, true},
                          Case{"Data needs to be updated, re-enter the game!", true, true, false, false},
                          Case{"Purchase succeeded", true, true, false, false}}) {
        int reconnects = 0, logouts = 0;
        std::vector<std::string> okParams;
        std::function<void()> connected;
        // The hooks are static and refer to locals of this pass, so each pass has to set them
        // anew. This one keeps the completion callback, which lets the test decide when the
        // connection is up.
        MsgDialog::hooks.connect = [&](std::function<void()> done) {
            ++reconnects;
            connected = std::move(done);
        };
        MsgDialog::hooks.logout = [&] {
            ++logouts;
            // The hook closes the dialogs itself, so both logout cases end closed once it has run.
            com::dialog::DialogMgr::instance()->closeAllDialog();
        };
        auto dialog = MsgDialog::showText(
            c.text, [&](const std::any& p) { okParams.push_back(std::any_cast<std::string>(p)); });
        ASSERT_TRUE(dialog) << c.text;
        EXPECT_EQ(dialog->text(), c.text);
        EXPECT_TRUE(dialog->ok_Scale9Button->visible());
        tapOn(*dialog->ok_Scale9Button);
        // The callback must not run for the texts that reconnect or log out, although the caller
        // passed one.
        EXPECT_EQ(okParams.size(), c.callback ? 1u : 0u) << c.text;
        if (c.callback) {
            EXPECT_EQ(okParams.front(), c.text);
        }
        EXPECT_EQ(MsgDialog::isOpen(), !c.closed) << c.text;
        EXPECT_EQ(reconnects, c.reconnect ? 1 : 0) << c.text;
        EXPECT_EQ(logouts, c.logout ? 1 : 0) << c.text;
        if (c.reconnect) {
            // While the connection is under way the text changes and Ok is hidden, so a second tap
            // cannot start another attempt.
            EXPECT_EQ(dialog->text(), waiting);
            EXPECT_FALSE(dialog->ok_Scale9Button->visible());
            // A loader is put up first, so that its removal by the completion callback can be
            // seen.
            com::utils::ShowLoader::add("busy");
            connected();
            EXPECT_FALSE(com::utils::ShowLoader::isShown());
            EXPECT_EQ(com::utils::RollTips::tips()->textField()->text(), "Connected again");
            // Any other text brings the button back.
            dialog->setText("Again?");
            EXPECT_TRUE(dialog->ok_Scale9Button->visible());
        }
        // The reconnect case leaves its dialog open. Without this, the next showText would get
        // that dialog back with its old text.
        com::dialog::DialogMgr::instance()->closeAllDialog();
    }
}

TEST_F(Widgets, ReconnectedWithoutAutomaticLoginTheWaitingDialogCloses) {
    for (bool autoLogin : {false, true}) {
        // The flag is static. Both values are tried, and it is set back to false after the loop
        // for the tests that follow.
        game::net::message::ConnectMessage::isAutoLogin = autoLogin;
        std::function<void()> connected;
        MsgDialog::hooks.connect = [&](std::function<void()> done) { connected = std::move(done); };
        auto dialog = MsgDialog::showText("Your network seem unstable, reconnect please");
        tapOn(*dialog->ok_Scale9Button);
        ASSERT_TRUE(connected);
        connected();
        // With automatic login the dialog stays open after the connection is back; without it the
        // dialog closes at once.
        EXPECT_EQ(MsgDialog::isOpen(), autoLogin);
        com::dialog::DialogMgr::instance()->closeAllDialog();
    }
    game::net::message::ConnectMessage::isAutoLogin = false;
}

TEST_F(Widgets, AFailedReconnectionOffersItAgain) {
    // This hook does not call its completion callback, so the dialog stays in the waiting state.
    MsgDialog::hooks.connect = [](std::function<void()>) {};
    game::net::GameSocket::instance()->getMsgDialog();
    auto dialog = com::dialog::DialogMgr::instance()->getDlg<MsgDialog>();
    ASSERT_TRUE(dialog);
    tapOn(*dialog->ok_Scale9Button);
    ASSERT_FALSE(dialog->ok_Scale9Button->visible());
    // Other than a second showText, this call does change the open dialog: the same instance gets
    // the reconnect text and its Ok button back.
    game::net::GameSocket::instance()->getMsgDialog();  // the attempt failed
    EXPECT_EQ(com::dialog::DialogMgr::instance()->getDlg<MsgDialog>(), dialog);
    EXPECT_EQ(dialog->text(), "Your network seem unstable, reconnect please");
    EXPECT_TRUE(dialog->ok_Scale9Button->visible());
}

TEST_F(Widgets, MsgDialogOpenedAgainKeepsItsTextAndCallback) {
    int first = 0, second = 0;
    auto a = MsgDialog::showText("first", [&](const std::any&) { ++first; });
    // The dialog is still open, so the same instance comes back and both the new text and the new
    // callback are dropped. Ok then answers the first caller.
    auto b = MsgDialog::showText("second", [&](const std::any&) { ++second; });
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->text(), "first");
    tapOn(*a->ok_Scale9Button);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(Widgets, NoticeCodesOpenTheMessageDialogWithTheirTexts) {
    struct Case {
        int code;
        std::string text;  // empty: nothing opens
        bool removesLoader;
    };
    // Codes 1009 and 1010 take the loader down, the others leave it up. Code 1005 opens no dialog.
    for (const auto& c :
         {Case{1001, "Server will be shut down!", false}, Case{1004, "The server is busy", false},
          Case{1008, "Your bag is full", false},
          Case{1009, "Requests to the server timed out, please re-request!", true},
          Case{1010, "Data needs to be updated, re-enter the game!", true}, Case{1005, "", false}}) {
        // Put up anew in each pass, since a case can pass or fail on whether it is still there.
        com::utils::ShowLoader::add("busy");
        game::dialog::MsgTipsDlg::instance()->tips(c.code);
        auto dialog = com::dialog::DialogMgr::instance()->getDlg<MsgDialog>();
        if (c.text.empty()) {
            EXPECT_FALSE(dialog) << c.code;
        } else {
            ASSERT_TRUE(dialog) << c.code;
            EXPECT_EQ(dialog->text(), c.text);
            EXPECT_TRUE(dialog->ok_Scale9Button->visible());
        }
        EXPECT_EQ(com::utils::ShowLoader::isShown(), !c.removesLoader) << c.code;
        // Clears the loader left by the codes that keep it.
        com::utils::ShowLoader::remove();
        com::dialog::DialogMgr::instance()->closeAllDialog();
    }
}

TEST_F(Widgets, ANoticeReplacesTheWaitingTextAndItsOkLogsOut) {
    int logouts = 0;
    // With a connect hook that does nothing, the tap below brings the dialog into its waiting
    // state with Ok hidden.
    MsgDialog::hooks.connect = [](std::function<void()>) {};
    MsgDialog::hooks.logout = [&] { ++logouts; };
    auto dialog = MsgDialog::showText("Your network seem unstable, reconnect please");
    tapOn(*dialog->ok_Scale9Button);
    ASSERT_FALSE(dialog->ok_Scale9Button->visible());
    // A notice takes over the open dialog's text and makes Ok visible again, so the player is not
    // left with a dialog that has no button.
    game::dialog::MsgTipsDlg::instance()->tips(1002);
    EXPECT_EQ(dialog->text(), "Your account is already logged in elsewhere!");
    ASSERT_TRUE(dialog->ok_Scale9Button->visible());
    tapOn(*dialog->ok_Scale9Button);
    // Ok follows the text now on show: it logs out, although the dialog was opened to reconnect.
    EXPECT_EQ(logouts, 1);
}

TEST_F(Widgets, TheConnectionOpensTheMessageDialog) {
    // The connection code does not name the dialog here; it opens and removes it through its
    // static hooks.
    game::net::GameSocket::instance()->getMsgDialog();
    auto dialog = com::dialog::DialogMgr::instance()->getDlg<MsgDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->text(), "Your network seem unstable, reconnect please");
    game::net::GameSocket::hooks.removeMessageDialog();
    EXPECT_FALSE(MsgDialog::isOpen());
}

TEST_F(Widgets, ResignDlgOpenedAgainAnswersOnlyItsLatestCaller) {
    int firstOk = 0, secondOk = 0, closes = 0;
    auto first = com::dialog::DialogMgr::instance()->open<ResignDlg>();
    ASSERT_TRUE(first);
    // The text before a caller sets one, with a price of 0.
    EXPECT_EQ(first->txt_info->text(), "Spend 0 diamonds?");
    first->setText("Buy stamina?");
    first->onResign.addOnce([&] { ++firstOk; });
    first->onClose.addOnce([&] { ++closes; });
    // Opening it again returns the same dialog without the first caller's listeners. If they
    // stayed, the tap below would run firstOk for a question that is no longer on show.
    auto second = com::dialog::DialogMgr::instance()->open<ResignDlg>();
    ASSERT_EQ(first, second);
    second->setText("Use the entry item?");
    second->onResign.addOnce([&] { ++secondOk; });
    EXPECT_EQ(second->txt_info->text(), "Use the entry item?");
    tapOn(*second->ok_Scale9Button);
    EXPECT_EQ(firstOk, 0);
    EXPECT_EQ(secondOk, 1);
    // Ok closes the dialog without sending onClose, which stands for a refusal.
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(com::dialog::DialogMgr::instance()->isShow<ResignDlg>());
    // The test's own pointer keeps the dialog alive, so it can be seen that closing left no
    // listener behind.
    EXPECT_EQ(second->onResign.numListeners(), 0u);
    EXPECT_EQ(second->onClose.numListeners(), 0u);
}

TEST_F(Widgets, ResignDlgLeftButtonAndBackgroundTap) {
    int oks = 0, closes = 0;
    auto dialog = ResignDlg::ask(
        "Sure?", [&] { ++oks; }, [&] { ++closes; });
    // The left button refuses: it sends onClose and closes.
    tapOn(*dialog->close_Scale9Button);
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(com::dialog::DialogMgr::instance()->isShow<ResignDlg>());
    dialog = ResignDlg::ask(
        "Sure?", [&] { ++oks; }, [&] { ++closes; });
    advance(0.6);
    tap(5, 5);  // the dialog's own background, outside the frame
    advance(1);
    EXPECT_FALSE(com::dialog::DialogMgr::instance()->isShow<ResignDlg>());
    EXPECT_EQ(oks, 0);
    // The count is still the 1 from the first dialog. A tap on the background closes without
    // sending either signal, so a caller must not rely on getting an answer.
    EXPECT_EQ(closes, 1);
}

TEST_F(Widgets, PlayerTextFilledIntoAQuestionShowsLiterally) {
    // The filled-in name is escaped. Otherwise its font tag would be read as markup and the name
    // would show in red as a run of its own.
    const std::string text = ResignDlg::fillIn("Fight * now?", "<font color=\"#ff0000\">Bob</font>");
    auto dialog = ResignDlg::ask(text, {});
    ASSERT_TRUE(dialog);
    const auto runs = engine::parseMarkup(dialog->txt_info->text(), 0xFFFFFF);
    // One run means that the parser found no tag, and its text shows the name with the tags
    // written out.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Fight <font color=\"#ff0000\">Bob</font> now?");
    // A numbered placeholder is filled as well as a star.
    EXPECT_EQ(ResignDlg::fillIn("Pay {0} diamonds", "5"), "Pay 5 diamonds");
}

TEST_F(Widgets, NoticeBoardJoinsTheTextsAndMarksTheNoticesRead) {
    std::vector<int> sent;
    // Takes the place of the network and records the command numbers sent.
    com::view::ViewRuntime::sendData = [&](const std::shared_ptr<com::net::IData>& m) {
        sent.push_back(m->getCmd());
    };
    int marks = 0;
    auto bus = com::view::ViewDispatcher::instance();
    // The connection is kept so that it can be cut at the end: the dispatcher is shared and the
    // handler refers to a local counter.
    auto mark = bus->addEventListener("22", [&](engine::Event&) { ++marks; });
    game::managers::GameMgr::instance()->hasNotice = true;
    auto board = com::dialog::DialogMgr::instance()->open<game::dialog::NoticeDlg>();
    ASSERT_TRUE(board);
    // Opening the board is enough to clear the flag, send the event and request the texts; no
    // reply is needed for that.
    EXPECT_FALSE(game::managers::GameMgr::instance()->hasNotice);
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(sent, std::vector<int>{10005});
    auto reply = std::make_shared<game::net::data::s::SNotice>();
    for (const char* msg : {"Maintenance at noon.", "New heroes!"}) {
        auto entry = std::make_shared<game::net::data::vo::noticeVO>();
        entry->msg = msg;
        reply->notice.push_back(entry);
    }
    // The reply arrives through the dispatcher under the same number as the request, written as a
    // string.
    com::view::ViewDispatcher::dispatch("10005", std::shared_ptr<com::net::DataBase>(reply));
    // The texts are joined in order with nothing between them.
    EXPECT_EQ(board->scrollText()->text(), "Maintenance at noon.New heroes!");
    tapOn(*board->close_Scale9Button);
    EXPECT_FALSE(com::dialog::DialogMgr::instance()->isShow<game::dialog::NoticeDlg>());
    mark.disconnect();
}

TEST_F(Widgets, TipPanelButtonsRunTheirHandlersWithoutClosing) {
    auto panel = com::dialog::DialogMgr::instance()->open<game::dialog::TipPanelDlg>();
    ASSERT_TRUE(panel);
    int oks = 0, cancels = 0;
    // The caller's handlers are bound to the buttons directly, and neither of them closes the
    // panel.
    auto verify = panel->createVerify(
        "Buy 5 fights?", [&](engine::Event&) { ++oks; }, [&](engine::Event&) { ++cancels; });
    EXPECT_EQ(verify->captionTxt->text(), "Buy 5 fights?");
    tapOn(*verify->okButton);
    tapOn(*verify->cancelButton);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(com::dialog::DialogMgr::instance()->isShow<game::dialog::TipPanelDlg>());
    auto recharge = panel->createRecharge();
    // The label must not take the touch meant for the button.
    EXPECT_FALSE(recharge->ButtonNameTxt->touchable());
    EXPECT_TRUE(recharge->clickButton->touchable());
    // As the buttons leave the panel open, the owner has to remove it.
    com::dialog::DialogMgr::instance()->deleteDlg<game::dialog::TipPanelDlg>();
    EXPECT_FALSE(com::dialog::DialogMgr::instance()->isShow<game::dialog::TipPanelDlg>());
}

}  // namespace
}  // namespace widgets_test
