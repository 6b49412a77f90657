#pragma once
#include <memory>
#include <string>

#include "client/game/net/message/MailData.h"
#include "client/game/view/email/EmailReward.h"
#include "client/game/view/viewBase/EmailRenderItemBase.h"

namespace game::view::email {

// One mail of the list: its first attachment (or the mail picture), the sender, the time left and the
// read marks. Selecting it marks its mail read.
class EmailRenderItem : public viewBase::EmailRenderItemBase {
public:
    EmailRenderItem();
    // "lave" and the days, hours or (rounded up) minutes left of `seconds`.
    static std::string timeLeftText(std::int32_t seconds);
    // "systemMrg" for a system mail ("@"), else the sender as given.
    static std::string senderName(const std::string& from);

    engine::Ptr<EmailReward> rewardBox;

protected:
    void onDataChanged() override;
    void onSelectedChanged() override;

private:
    net::message::MailData* mail() const;
    void drawMarks();
};

}  // namespace game::view::email
