#include "client/game/view/arena/ConvertPropsDlg.h"

#include "client/com/components/Scale9Button.h"
#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/view/arena/ConvertView.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::arena {

using viewBase::LayoutKit;

ConvertPropsDlg::ConvertPropsDlg() {
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(LayoutKit::image("ui_daojukuangdi", 30, 30));
    icon = LayoutKit::image("ui_daojukuangdi", 30, 30);
    icon->setVisible(false);
    addChild(icon);
    txtName = LayoutKit::text(150, 40, 280, 34, 24, 0xffcc33, false);
    txtDesc = LayoutKit::text(30, 150, WIDTH - 60, 100, 20, 0xffffff, false);
    txtDesc->setMultiline(true);
    btnok_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", WIDTH / 2 - 100, 260, 200, 56, 24);
    for (const auto& [name, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"txtName", txtName}, {"txtDesc", txtDesc}, {"btnok_Scale9Button", btnok_Scale9Button}}) {
        addChild(o);
        registerField(name, o);
    }
}

void ConvertPropsDlg::init() {
    enableTween = true;
    clickBackroundClose(0.1f);
}

void ConvertPropsDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(btnok_Scale9Button, engine::Event::TRIGGERED, delegate(&ConvertPropsDlg::onOk));
}

void ConvertPropsDlg::show() {
    setToCenter();
    const auto* e = std::any_cast<ConvertEntry>(&_parameter);
    if (!e || !e->widget) return;
    type_ = e->widget->type;
    icon->setTexture(LayoutKit::texture(e->widget->picture));
    icon->readjustSize();
    icon->setPosition(30 + (98 - icon->width()) / 2, 30 + (98 - icon->height()) / 2);
    icon->setVisible(true);
    txtName->setText(e->widget->name);
    txtDesc->setText(e->widget->desc);
    const auto menu = com::langue::Langue::getLans("arenaMenuText");
    btnok_Scale9Button->setText((menu.size() > 2 ? menu[2] : std::string()) + std::to_string(e->price));
}

void ConvertPropsDlg::onOk(engine::Event&) {
    if (type_ != 0) net::message::GoodsMessage::onSendBuyPvpEquip(type_);
}

}  // namespace game::view::arena
