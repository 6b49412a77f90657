/*
 * Lays out the server list dialog as two headed lists on one background, then registers all five
 * controls. The lists get a place and size here, but neither rows nor a renderer.
 */
#include "client/game/view/viewBase/ShowServerListDlgBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

ShowServerListDlgBase::ShowServerListDlgBase() {
    bgImage = LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian029", 0, 0, WIDTH, HEIGHT);
    addChild(bgImage);
    txt_des1 = LayoutKit::text(40, 20, 400, 30, 22, 0xffcc33, false);
    addChild(txt_des1);
    list_login = std::make_shared<engine::List>();
    list_login->setPosition(40, 56);
    // With 40 on the left, a width of 806 ends at 846 and leaves 40 on the right too; the lower
    // list keeps the same margins.
    list_login->setSize(806, 74);
    addChild(list_login);
    txt_des2 = LayoutKit::text(40, 140, 400, 30, 22, 0xffcc33, false);
    addChild(txt_des2);
    list_server = std::make_shared<engine::List>();
    // Six below its heading, which ends at 170, as with the upper list.
    list_server->setPosition(40, 176);
    list_server->setSize(806, 380);
    addChild(list_server);
    registerField("bgImage", bgImage);
    registerField("txt_des1", txt_des1);
    registerField("list_login", list_login);
    registerField("txt_des2", txt_des2);
    registerField("list_server", list_server);
}

}  // namespace game::view::viewBase
