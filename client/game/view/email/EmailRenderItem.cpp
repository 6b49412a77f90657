#include "client/game/view/email/EmailRenderItem.h"

#include "client/com/langue/Langue.h"
#include "client/game/net/message/MailMessage.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::email {

using com::langue::Langue;
using L = viewBase::WidgetLayout;

EmailRenderItem::EmailRenderItem() {
    tag_normal = L::scale9("ui_danxiangkuangdi", 0, 0, WIDTH, HEIGHT);
    tag_selected = L::scale9("ui_xuanzhongfaguang01_jiemian", 0, 0, WIDTH, HEIGHT);
    tag_selected->setVisible(false);
    bgImage = L::scale9("ui_dicengying02_jiemian", 120, 50, 226, 34);
    bgImage->setAlpha(0.5f);
    addChild(tag_normal);
    addChild(tag_selected);
    addChild(bgImage);
    rewardBox.view->setPosition(10, 10);
    rewardBox.view->setName("box");
    addChild(rewardBox.view);
    newMail = L::image("ui_button_mail_new", 0, 0);
    read = L::image("ui_button_mail_read", WIDTH - 44, 6);
    addChild(newMail);
    addChild(read);
    txt_name = L::text(120, 10, 226, 34, 24, 0xFFFFFF, engine::HAlign::Center);
    txt_des1 = L::text(120, 50, 80, 34, 20, 0xCCCCCC, engine::HAlign::Left);
    txt_sender = L::text(190, 50, 156, 34, 20, 0xFFFFFF, engine::HAlign::Center);
    txt_time = L::text(120, 84, 226, 30, 20, 0x66FF33, engine::HAlign::Center);
    for (const auto& t : {txt_name, txt_des1, txt_sender, txt_time}) {
        t->setMarkupEnabled(false);  // senders are player text
        addChild(t);
    }
    txt_name->setName("txt_name");
    txt_time->setName("txt_time");
    setSize(WIDTH, HEIGHT);
}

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
    const std::string name = senderName(m->from);
    txt_name->setText(name);
    txt_des1->setText(Langue::getLangue("Sender"));
    txt_sender->setText(name);
    txt_time->setText(timeLeftText(static_cast<std::int32_t>(m->lastTime(net::message::MailMessage::now()))));
    if (m->items.empty())
        rewardBox.setMailPicture();
    else
        rewardBox.setItem(m->items[0].type, m->items[0].num, m->items[0].custom);
    drawMarks();
    onSelectedChanged();
}

void EmailRenderItem::drawMarks() {
    auto* m = mail();
    read->setVisible(m && m->isRead);
    newMail->setVisible(m && !m->isRead);
}

void EmailRenderItem::onSelectedChanged() {
    auto* m = mail();
    if (isSelected() && m && !m->isRead) {
        m->isRead = true;
        net::message::MailMessage::updateNotice(m->id);
    }
    drawMarks();
    tag_normal->setVisible(!isSelected());
    tag_selected->setVisible(isSelected());
}

}  // namespace game::view::email
