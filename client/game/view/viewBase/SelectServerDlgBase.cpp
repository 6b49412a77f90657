/*
 * Builds the server-selection panel: a translucent background, a bar for the chosen server with
 * its texts and marks, and two buttons below. Pieces are added from back to front, then registered
 * under their member names. The marks start hidden, and the server's name and state are left for
 * later code to supply.
 */
#include "client/game/view/viewBase/SelectServerDlgBase.h"

#include "client/com/components/Scale9Button.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

SelectServerDlgBase::SelectServerDlgBase() {
    bgImage0 = LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian029", 0, 0, WIDTH, HEIGHT);
    // The alpha touches this picture alone; the other controls are siblings and keep their own
    // opacity.
    bgImage0->setAlpha(0.5f);
    addChild(bgImage0);
    BgServer = std::make_shared<engine::Sprite>();
    // The bar is 500 wide, so an offset of 25 centres it in the panel's 550.
    BgServer->setPosition(25, 14);
    bgImage1 = LayoutKit::scale9("ui_district_bg_fuwuqi", 0, 0, 500, 56);
    bgImage1->setAlpha(0.9f);
    BgServer->addChild(bgImage1);
    addChild(BgServer);
    // The texts belong to the dialog and not to BgServer, so their positions count from the
    // panel's corner and they do not follow if the bar is moved or hidden. They are untouchable,
    // which keeps them from taking touches meant for the bar beneath.
    txt_des = LayoutKit::text(36, 28, 170, 30, 20, 0xffffff, false);
    txt_des->setTouchable(false);
    addChild(txt_des);
    txt_servername = LayoutKit::text(200, 24, 200, 36, 24, 0xffcc33);
    txt_servername->setTouchable(false);
    addChild(txt_servername);
    text_change = LayoutKit::text(400, 28, 120, 30, 20, 0x66ff66);
    text_change->setTouchable(false);
    addChild(text_change);
    // Both marks share one spot, so showing the two together would stack them.
    tag_new = LayoutKit::image("ui_district_iocn_xinqu", 160, 20);
    tag_hot = LayoutKit::image("ui_district_iocn_huobao", 160, 20);
    for (const auto& t : {tag_new, tag_hot}) {
        t->setVisible(false);
        t->setTouchable(false);
        addChild(t);
    }
    // The buttons span 45 to 255 and 295 to 505, leaving 45 at either side.
    login_Scale9Button = LayoutKit::button("ui_anniu_lvse", 45, 92, 210, 64);
    registered_Scale9Button = LayoutKit::button("ui_anniu_lanse", 295, 92, 210, 64);
    addChild(login_Scale9Button);
    addChild(registered_Scale9Button);

    registerField("bgImage0", bgImage0);
    registerField("bgImage1", bgImage1);
    registerField("BgServer", BgServer);
    registerField("txt_des", txt_des);
    registerField("txt_servername", txt_servername);
    registerField("text_change", text_change);
    registerField("login_Scale9Button", login_Scale9Button);
    registerField("registered_Scale9Button", registered_Scale9Button);
    registerField("tag_new", tag_new);
    registerField("tag_hot", tag_hot);
}

}  // namespace game::view::viewBase
