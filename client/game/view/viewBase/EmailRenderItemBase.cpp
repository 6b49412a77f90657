/*
 * Builds a mail row by creating its parts first and then adding them from one table, which sets
 * both their names and their drawing order. slotBox is static because the mail dialog also uses
 * it, for its attachment slots. The parts get child names but are not registered, as this is a
 * list renderer and not a View.
 */
#include "client/game/view/viewBase/EmailRenderItemBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

EmailRenderItemBase::EmailRenderItemBase() {
    tag_normal = L::scale9("ui_danxiangkuangdi", 0, 0, WIDTH, HEIGHT);
    tag_selected = L::scale9("ui_xuanzhongfaguang01_jiemian", 0, 0, WIDTH, HEIGHT);
    bgImage = L::scale9("ui_dicengying02_jiemian", 120, 50, 226, 34);
    box = slotBox(10, 10);
    newMail = L::image("ui_button_mail_new", 0, 0);
    read = L::image("ui_button_mail_read", WIDTH - 44, 6);
    txt_name = L::text(120, 10, 226, 34, 24, 0xFFFFFF, engine::HAlign::Center);
    // Caption and sender share the strip of bgImage: the caption starts at its left edge, 120, and
    // the sender box ends at its right edge, 190 + 156 = 346.
    txt_des1 = L::text(120, 50, 80, 34, 20, 0xCCCCCC, engine::HAlign::Left);
    txt_sender = L::text(190, 50, 156, 34, 20, 0xFFFFFF, engine::HAlign::Center);
    txt_time = L::text(120, 84, 226, 30, 20, 0x66FF33, engine::HAlign::Center);
    // Order matters here: later entries draw over earlier ones. The selection glow lies over the
    // plate, and bgImage must come before the texts placed on it.
    const std::pair<const char*, engine::Ptr<engine::DisplayObject>> fields[] = {
        {"tag_normal", tag_normal}, {"tag_selected", tag_selected},
        {"bgImage", bgImage},       {"box", box},
        {"newMail", newMail},       {"read", read},
        {"txt_name", txt_name},     {"txt_des1", txt_des1},
        {"txt_sender", txt_sender}, {"txt_time", txt_time}};
    for (const auto& [name, object] : fields) {
        object->setName(name);
        addChild(object);
    }
    setSize(WIDTH, HEIGHT);
}

// Returns a new container that has no parent yet; the caller adds it. Part positions are relative
// to the slot, so the same layout fits at whatever (x, y) is given.
engine::Ptr<engine::Sprite> EmailRenderItemBase::slotBox(float x, float y) {
    auto slot = std::make_shared<engine::Sprite>();
    slot->setPosition(x, y);
    // txt_num comes last so that the count stays readable over the icon and the frame.
    const std::pair<const char*, engine::Ptr<engine::DisplayObject>> parts[] = {
        {"bg", L::button("ui_daojukuangdi", 0, 0)},
        {"icon", L::image("ui_button_mail", 7, 7, 84, 84)},
        {"quality", L::image("ui_daojukuang01", 0, 0)},
        {"hun", L::image("ui_yingxionghun_tubiao_02", 58, 0)},
        {"txt_num", L::text(6, 66, 90, 28, 20, 0xFFFFFF, engine::HAlign::Left)}};
    for (const auto& [name, part] : parts) {
        part->setName(name);
        slot->addChild(part);
    }
    return slot;
}

}  // namespace game::view::viewBase
