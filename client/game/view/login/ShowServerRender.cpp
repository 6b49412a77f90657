/*
 * Fills one server row with the server's name and shows the mark matching its status.
 */
#include "client/game/view/login/ShowServerRender.h"

#include "client/sdk/ServerInfoData.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::login {

void ShowServerRender::onDataChanged() {
    const auto* s = std::any_cast<std::shared_ptr<sdk::ServerInfoData>>(&data());
    // Without a server the status falls back to 0, which hides all three marks.
    const int status = s && *s ? (*s)->status : 0;
    txt_name->setText(s && *s ? (*s)->name : std::string());
    tag_new->setVisible(status == 4);
    tag_hot->setVisible(status == 2);
    tag_afterOpen->setVisible(status == 5);
}

}  // namespace game::view::login
