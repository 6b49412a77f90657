/*
 * Lists the mails of MailMessage::emails and acts on the selected one. open() requests the list,
 * UPDATE_MAIL_LIST leads to refresh(), and a selection change reaches showMail() through
 * onChange(). The rows hold raw pointers to the elements of that shared container, so the list has
 * to be rebuilt with refresh() whenever the container changes. emailId, takes_ and selectIndex
 * carry the state from showing a mail to acting on it.
 */
#include "client/game/view/email/EmailDlg.h"

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/net/message/MailMessage.h"
#include "client/game/view/email/EmailRenderItem.h"
#include "engine/ui/ListCollection.h"

namespace game::view::email {

using com::langue::Langue;
using net::message::MailData;
using net::message::MailMessage;

EmailDlg::EmailDlg() {
    setName("EmailDlg");
}

void EmailDlg::init() {
    bgImage0->setAlpha(0.5f);
    grid->setAlpha(0.5f);
    txt_des1->setText(Langue::getLangue("theme"));
    txt_des2->setText(Langue::getLangue("Sender"));
    get__Scale9Button->setText(Langue::getLangue("getGoods"));
    get__Scale9Button->setVisible(false);
    _closeButton = btn_close;
    // Sender names are player text, so markup in them has to stay literal.
    txt_name->setMarkupEnabled(false);
    txt_sender->setMarkupEnabled(false);
    // The layout's text field only lends its format, size and position to the scrolling text, so
    // it is read completely before it is disposed.
    auto format = txt_des->format();
    scrollBar = engine::ScrollText::create(com::view::ViewRuntime::fonts(), txt_des->boxWidth() - 5,
                                           txt_des->boxHeight(), format);
    scrollBar->setName("scrollBar");
    scrollBar->setPosition(txt_des->x(), txt_des->y());
    addChild(scrollBar);
    txt_des->removeFromParent();
    txt_des->dispose();
    txt_des = nullptr;
    engine::ListLayout layout;
    layout.setGap(4);
    list_mail->setLayout(layout);
    list_mail->setItemSize(EmailRenderItem::WIDTH, EmailRenderItem::HEIGHT);
    list_mail->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_mail->setVerticalScrollPolicy(engine::ScrollPolicy::On);
    list_mail->setItemRendererFactory([] { return std::make_shared<EmailRenderItem>(); });
    list_mail->setDataProvider(std::make_shared<engine::ListCollection>());
    const engine::Ptr<engine::Sprite> slots[] = {goods0, goods1, goods2};
    for (std::size_t i = 0; i < 3; ++i) list_reward[i] = std::make_shared<EmailReward>(slots[i]);
}

void EmailDlg::addListenerHandler() {
    TabDialog::addListenerHandler();
    addViewListener(get__Scale9Button, engine::Event::TRIGGERED, delegate(&EmailDlg::onGet));
    addViewListener(list_mail, engine::Event::CHANGE, delegate(&EmailDlg::onChange));
    addViewListener(list_mail, engine::Scroller::SCROLL, delegate(&EmailDlg::onScroll));
    addContextListener(MailMessage::UPDATE_MAIL_LIST, delegate(&EmailDlg::onList));
    addContextListener(MailMessage::SELECT_MAIL, delegate(&EmailDlg::onSelect));
}

void EmailDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                    const Callback& okFunction, const Callback& cancelFunction) {
    TabDialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
    // The pane starts empty, with emailId 0, until the requested list arrives.
    showMail(nullptr);
    MailMessage::sendMailList();
}

void EmailDlg::dispose() {
    // A second call must stop here, because the first one has already given up the list and the
    // slots.
    if (isDisposed()) return;
    EmailDlgBase::dispose();
    // The mails outlive this dialog, so their links to its rows are cut here.
    for (auto& m : MailMessage::emails) m.parent.reset();
    for (auto& slot : list_reward) slot = nullptr;
    list_mail = nullptr;
}

void EmailDlg::onList(engine::Event&) {
    refresh();
}

void EmailDlg::refresh() {
    std::vector<std::any> rows;
    for (auto& m : MailMessage::emails) rows.emplace_back(&m);
    // The offset is saved first because a scroll event during the swap would overwrite list_pos
    // through onScroll(). validate() lays out the new rows before the offset is put back.
    const float keep = list_pos;
    list_mail->setDataProvider(std::make_shared<engine::ListCollection>(std::move(rows)));
    if (!MailMessage::emails.empty())
        list_mail->setSelectedIndex(0);
    else
        showMail(nullptr);
    list_mail->validate();
    list_mail->setVerticalScrollPosition(keep);
    list_pos = keep;
    get__Scale9Button->setVisible(!MailMessage::emails.empty());
}

// selectIndex is the row onAction() last worked on. When that mail is gone, the same index selects
// its successor, clamped to the end: after deleting row 4 of 5 mails, min(4, 3) selects row 3.
void EmailDlg::onSelect(engine::Event&) {
    const int n = static_cast<int>(MailMessage::emails.size());
    if (n == 0) return;
    selectIndex = std::min(selectIndex, n - 1);
    list_mail->setSelectedIndex(selectIndex);
}

void EmailDlg::onChange(engine::Event&) {
    const auto item = list_mail->selectedItem();
    // The pointer form of any_cast gives null for an empty selection instead of throwing, and
    // showMail(nullptr) then clears the pane.
    const auto* const* m = std::any_cast<MailData*>(&item);
    showMail(m ? *m : nullptr);
}

void EmailDlg::onScroll(engine::Event&) {
    list_pos = list_mail->verticalScrollPosition();
}

// Null clears everything and sets emailId to 0, which onAction() treats as "no mail selected".
// Slots beyond the attachments get an empty value that hides them: a mail with one item fills slot
// 0 and hides slots 1 and 2.
void EmailDlg::showMail(const MailData* mail) {
    emailId = mail ? mail->id : 0;
    scrollBar->setText(mail ? mail->content : std::string());
    const std::string name = mail ? EmailRenderItem::senderName(mail->from) : std::string();
    txt_name->setText(name);
    txt_sender->setText(name);
    for (std::size_t i = 0; i < list_reward.size(); ++i) {
        list_reward[i]->setData(mail && mail->items.size() > i ? std::any(mail->items[i]) : std::any());
    }
    // The same flag picks the button's label here and the request in onAction(), so the two agree.
    takes_ = mail && !mail->items.empty();
    get__Scale9Button->setText(Langue::getLangue(takes_ ? "getGoods" : "delete"));
}

void EmailDlg::onGet(engine::Event&) {
    onAction();
}

void EmailDlg::onAction() {
    if (emailId == 0) {
        com::utils::RollTips::addLangue("Please_Select_Mail");
        return;
    }
    // The row is remembered before the request goes out, so that onSelect() can return to this
    // position.
    if (list_mail->selectedIndex() >= 0) selectIndex = list_mail->selectedIndex();
    if (takes_)
        MailMessage::sendGetMailItmes(emailId);
    else
        MailMessage::sendDeleteMail(emailId);
}

}  // namespace game::view::email
