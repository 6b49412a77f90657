/*
 * Draws one row of the mail list and marks its mail read on selection. onDataChanged() fills the
 * row and ends in onSelectedChanged(), which reports a newly read mail and redraws the marks. Both
 * reach the mail through the pointer kept in the row's data.
 */
#include "client/game/view/email/EmailRenderItem.h"

#include "client/com/langue/Langue.h"
#include "client/game/net/message/MailMessage.h"

namespace game::view::email {

using com::langue::Langue;

EmailRenderItem::EmailRenderItem() : rewardBox(std::make_shared<EmailReward>(box)) {
    tag_selected->setVisible(false);
    bgImage->setAlpha(0.5f);
    for (const auto& t : {txt_name, txt_des1, txt_sender, txt_time})
        t->setMarkupEnabled(false);  // senders are player text
}

// The largest unit that is not zero wins. Days and hours round down, so 100000 s gives 1 day and
// 7100 s gives 1 hour, while 61 s gives 2 minutes.
std::string EmailRenderItem::timeLeftText(std::int32_t s) {
    const std::string lave = Langue::getLangue("lave");
    if (const std::int32_t d = s / 3600 / 24; d > 0)
        return lave + std::to_string(d) + Langue::getLangue("laveDay");
    if (const std::int32_t h = s / 3600; h > 0)
        return lave + std::to_string(h) + Langue::getLangue("laveHours");
    // Ceiling toward plus infinity, so 1 s reads one minute and 0 s none.
    const std::int32_t m = s > 0 ? (s + 59) / 60 : -((-s) / 60);
    return lave + std::to_string(m) + Langue::getLangue("laveMinutes");
}

std::string EmailRenderItem::senderName(const std::string& from) {
    return from == "@" ? Langue::getLangue("systemMrg") : from;
}

net::message::MailData* EmailRenderItem::mail() const {
    auto* const* p = std::any_cast<net::message::MailData*>(&data());
    return p ? *p : nullptr;
}

void EmailRenderItem::onDataChanged() {
    auto* m = mail();
    if (!m) return;
    m->parent = std::dynamic_pointer_cast<EmailRenderItem>(shared_from_this());
    const std::string name = senderName(m->from);
    txt_name->setText(name);
    txt_des1->setText(Langue::getLangue("Sender"));
    txt_sender->setText(name);
    txt_time->setText(timeLeftText(static_cast<std::int32_t>(m->lastTime(net::message::MailMessage::now()))));
    // The text "1" asks for the mail picture; an empty value would hide the slot instead.
    rewardBox->setData(m->items.empty() ? std::any(std::string("1")) : std::any(m->items[0]));
    drawMarks();
    // The row may already be selected when it gets a new mail, so the selection rules run here
    // too.
    onSelectedChanged();
}

void EmailRenderItem::drawMarks() {
    auto* m = mail();
    read->setVisible(m && m->isRead);
    newMail->setVisible(m && !m->isRead);
}

void EmailRenderItem::onSelectedChanged() {
    auto* m = mail();
    // isRead is set before the notice, so a mail is reported once however often its row is
    // selected.
    if (isSelected() && m && !m->isRead) {
        m->isRead = true;
        net::message::MailMessage::updateNotice(m->id);
    }
    drawMarks();
    tag_normal->setVisible(!isSelected());
    tag_selected->setVisible(isSelected());
}

}  // namespace game::view::email
