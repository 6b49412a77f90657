#pragma once
#include <memory>
#include <string>

#include "client/game/net/message/MailData.h"
#include "client/game/view/email/EmailReward.h"
#include "engine/display/Scale9Image.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::email {

// One mail of the list: its first attachment (or the mail picture), the sender, the time left and the
// read marks. Selecting it marks its mail read.
class EmailRenderItem : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 360, HEIGHT = 118;

    EmailRenderItem();
    // "lave" and the days, hours or (rounded up) minutes left of `seconds`.
    static std::string timeLeftText(std::int32_t seconds);
    // "systemMrg" for a system mail ("@"), else the sender as given.
    static std::string senderName(const std::string& from);

    engine::Ptr<engine::Scale9Image> tag_normal, tag_selected, bgImage;
    engine::Ptr<engine::Image> newMail, read;
    engine::Ptr<engine::TextField> txt_name, txt_des1, txt_sender, txt_time;
    EmailReward rewardBox;

protected:
    void onDataChanged() override;
    void onSelectedChanged() override;

private:
    net::message::MailData* mail() const;
    void drawMarks();
};

}  // namespace game::view::email
