#include "client/game/view/widget/EquipInfoDlg.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

EquipInfoDlg::EquipInfoDlg() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 420, 260));
    addChild(L::image("ui_daojukuangdi", 24, 30, 98, 98));
    icon = L::image("icon_20001", 29, 35, 89, 89);
    quality = L::image("ui_daojukuang01", 24, 30, 98, 98);
    txt_name = L::text(136, 30, 260, 34, 26, 0xFFFF00, engine::HAlign::Left);
    txt_des = L::text(136, 70, 260, 160, 20, 0xFFFFFF, engine::HAlign::Left);
    txt_des->setMultiline(true);
    btn_close = L::button("ui_guanbi01_anniu", 370, -14);
    btn_close->setName("btn_close");
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, txt_name,
                                                                                   txt_des, btn_close})
        addChild(c);
    registerField("txt_name", txt_name);
    registerField("txt_des", txt_des);
    registerField("btn_close", btn_close);
}

void EquipInfoDlg::init() {
    setName("EquipInfoDlg");
    _closeButton = btn_close;
}

std::shared_ptr<game::data::Goods> EquipInfoDlg::lookOnly(const game::data::Goods& row) {
    auto copy = row.cloneAs<game::data::Goods>();
    copy->isPack = false;
    copy->Price = 0;
    return copy;
}

void EquipInfoDlg::lookAt(const std::shared_ptr<game::data::Goods>& row) {
    if (!row) return;
    com::dialog::DialogMgr::instance()->open<EquipInfoDlg>(lookOnly(*row));
}

void EquipInfoDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                        const Callback& okFunction, const Callback& cancelFunction) {
    if (const auto* g = std::any_cast<std::shared_ptr<game::data::Goods>>(&parameter)) goods_ = *g;
    if (goods_) {
        icon->setTexture(L::texture(goods_->picture));
        quality->setTexture(L::texture(common::Res::getQualityToolTextures(goods_->quality)));
        txt_name->setText(goods_->name);
        txt_des->setText(goods_->desc);
    }
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

}  // namespace game::view::widget
