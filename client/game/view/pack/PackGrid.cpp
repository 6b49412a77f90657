/*
 * Draws one bag cell as layers: background, item picture, quality frame, soul badge and sale mark.
 * PackDlg listens for taps on the frame and reads the cell's state to decide what they mean. Every
 * refill goes through setData, which first clears what the last item left behind; off() builds on
 * it to show a locked cell.
 */
#include "client/game/view/pack/PackGrid.h"

#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::pack {

using L = viewBase::WidgetLayout;

namespace {
bool isSoul(std::int32_t type) {
    // The same range as in BagWidget::pictureOf, so the badge goes with the hero pictures; keep
    // the two in step.
    return type > 30000 && type < 40000;
}
}  // namespace

PackGrid::PackGrid() {
    bg = L::image("ui_daojukuangdi", 0, 0, 98, 98);
    icon = com::view::Clickable::create<BagWidget>();
    icon->setName("icon");
    // The picture, badge and mark are not touchable, so they do not take taps meant for the frame.
    icon->setTouchable(false);
    frame = L::button(common::Res::getQualityToolTextures(0), 0, 0, 98, 98);
    frame->setName("frame");
    soul = L::image("ui_yingxionghun_tubiao_02", 64, 4, 30, 30);
    soul->setTouchable(false);
    soul->setVisible(false);
    mark = L::image("ui_kexuanzhuangtai2", 31, 31, 36, 36);
    mark->setTouchable(false);
    mark->setVisible(false);
    for (const auto& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{bg, icon, frame, soul, mark})
        addChild(c);
}

std::string PackGrid::countText() const {
    return icon->_textFontNumber ? icon->_textFontNumber->text() : "";
}

void PackGrid::setData(std::shared_ptr<data::WidgetData> item) {
    data_ = std::move(item);
    isOff_ = false;
    // The text is a child of this cell, not of the icon, so it must be removed here. The pointer
    // is reset as well, because WidgetNumberToTextField makes no new text while one is set.
    if (icon->_textFontNumber) icon->_textFontNumber->removeFromParent(true);
    icon->_textFontNumber.reset();
    // A refilled cell holds another item: its sale mark goes with the old one.
    clearMark();
    soul->setVisible(false);
    icon->setWidgetData(data_);
    if (!data_) {
        frame->setUpState(L::texture(common::Res::getQualityToolTextures(0)));
        return;
    }
    frame->setUpState(L::texture(common::Res::getQualityToolTextures(data_->quality)));
    if (const auto& picture = icon->image()) {
        picture->setWidth(90);
        picture->setHeight(90);
    }
    const auto& w = *data_;
    const auto number = [&](int n, const std::string& prefix) {
        icon->WidgetNumberToTextField(n, 10, 60, "", prefix, 24, engine::HAlign::Left);
    };
    // A pile of 5 materials shows "x 5", a tab 2 item of sort 4 at level 3 shows "Lv 3", and
    // equipment at level 3 shows "+ 3". Equipment at level 0 shows no text.
    if (w.pile != 0 && w.tab != 5) {
        if (w.tab == 2 && w.sort == 4) {
            number(w.level, "Lv ");
        } else {
            number(w.pile, "x ");
            soul->setVisible(isSoul(w.type));
        }
    } else if (w.level > 0) {
        number(w.level, "+ ");
    }
    // Centred on the background.
    icon->setPosition((98 - icon->width()) / 2, (98 - icon->height()) / 2);
    // The count text was added after the mark, so the mark is moved back to the top.
    setChildIndex(mark.get(), numChildren() - 1);
}

void PackGrid::off() {
    setData(nullptr);
    frame->setUpState(L::texture("ui_daojukuangsuo"));
    // Set last, because setData clears it and puts back the ordinary frame.
    isOff_ = true;
}

void PackGrid::select() {
    isSelect_ = !isSelect_;
    mark->setVisible(isSelect_);
}

void PackGrid::clearMark() {
    isSelect_ = false;
    mark->setVisible(false);
}

}  // namespace game::view::pack
