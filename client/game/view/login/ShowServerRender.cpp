#include "client/game/view/login/ShowServerRender.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "client/sdk/ServerInfoData.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::login {

using viewBase::LayoutKit;

ShowServerRender::ShowServerRender() {
    addChild(LayoutKit::scale9("ui_district_kuang", 0, 0, WIDTH, HEIGHT));
    bgImage = LayoutKit::scale9("ui_district_bg_fuwuqi", 6, 6, WIDTH - 12, HEIGHT - 12);
    bgImage->setAlpha(0.5f);
    addChild(bgImage);
    txt_name = LayoutKit::text(20, 16, 240, 36, 24, 0xffffff, false);
    txt_name->setTouchable(false);
    addChild(txt_name);
    tag_new = LayoutKit::image("ui_district_iocn_xinqu", 280, 12);
    tag_hot = LayoutKit::image("ui_district_iocn_huobao", 280, 12);
    tag_afterOpen = LayoutKit::image("ui_district_iocn_jijiangkaifang", 280, 12);
    for (const auto& t : {tag_new, tag_hot, tag_afterOpen}) {
        t->setVisible(false);
        t->setTouchable(false);
        addChild(t);
    }
}

void ShowServerRender::onDataChanged() {
    const auto* s = std::any_cast<std::shared_ptr<sdk::ServerInfoData>>(&data());
    const int status = s && *s ? (*s)->status : 0;
    txt_name->setText(s && *s ? (*s)->name : std::string());
    tag_new->setVisible(status == 4);
    tag_hot->setVisible(status == 2);
    tag_afterOpen->setVisible(status == 5);
}

}  // namespace game::view::login
