#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::manager {
class AssetMgr;
}

namespace game::view::viewBase {

// The tollgate-progress gift: title, progress row, three prize slots and the claim button.
class ZRUIGitTollgateBase : public com::dialog::Dialog {
public:
    ZRUIGitTollgateBase();

    // The shared asset manager, where the layout's textures are looked up by name.
    engine::Ptr<manager::AssetMgr> assetMgr() const;

    engine::Ptr<engine::DisplayObject> ui_tipstanchukuangdi01_jiemian00;
    engine::Ptr<engine::DisplayObject> ui_zhuangshixianquan02_jiemian4474, ui_zhuangshixianquan02_jiemian4475,
        ui_zhuangshixianquan02_jiemian44143, ui_zhuangshixianquan02_jiemian44144,
        ui_zhuangshixianquan02_jiemian44218, ui_zhuangshixianquan02_jiemian44219;
    engine::Ptr<engine::TextField> txt_cu_progress, txt_tolltage_num;
    engine::Ptr<engine::Image> icon_0, icon_1, icon_2;
    engine::Ptr<engine::TextField> txt_0, txt_1, txt_2;
    engine::Ptr<com::components::Scale9Button> getGift_Scale9Button;
};

}  // namespace game::view::viewBase
