#pragma once
#include <array>
#include <memory>

#include "client/game/net/message/MailData.h"
#include "client/game/view/email/EmailReward.h"
#include "client/game/view/viewBase/EmailDlgBase.h"
#include "engine/ui/ScrollText.h"

namespace game::view::email {

// The mailbox: the mail controller's list, the selected mail's body and attachments, and one action
// button that takes the attachments (which also removes the mail) or deletes a mail without any.
class EmailDlg : public viewBase::EmailDlgBase {
public:
    EmailDlg();

    std::int32_t emailId = 0;
    int selectIndex = 0;
    float list_pos = 0;
    engine::Ptr<engine::ScrollText> scrollBar;
    std::array<engine::Ptr<EmailReward>, 3> list_reward;

    void init() override;
    void addListenerHandler() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;

    void dispose() override;

    void refresh();
    void showMail(const net::message::MailData* mail);
    void onAction();

private:
    void onList(engine::Event& event);
    void onSelect(engine::Event& event);
    void onChange(engine::Event& event);
    void onScroll(engine::Event& event);
    void onGet(engine::Event& event);
    bool takes_ = false;
};

}  // namespace game::view::email
