/*
 * Turns an IconData record into a stack of display objects inside a button, and opens a dialog for
 * its goods row on a press. updata stores the record and then draws or clears. draw reuses the
 * pieces made earlier, so the member pointers must stay in step with the children. onTouch reads
 * the record stored at the time of the press.
 */
#include "client/game/base/BaseIcon.h"

#include <cmath>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"

namespace game::base {

namespace {

engine::Ptr<engine::Texture> textureOf(const std::string& name) {
    return common::Res::instance()->texture(name);
}

// Creates the image once or changes its texture; an empty name (or a missing texture) drops it.
void picture(engine::Ptr<engine::Image>& image, const std::string& name,
             engine::DisplayObjectContainer& owner) {
    auto texture = name.empty() ? nullptr : textureOf(name);
    if (!texture) {
        if (image) image->removeFromParent(true);
        // With the pointer empty, the next usable name makes a new image instead of reusing the
        // removed one.
        image.reset();
        return;
    }
    if (image) {
        image->setTexture(texture);
        // draw measures these images afterwards, so the size has to follow the new texture.
        image->readjustSize();
    } else {
        image = std::make_shared<engine::Image>(texture);
        owner.addChild(image);
    }
}

void label(engine::Ptr<engine::TextField>& field, const std::string& text, float w, engine::HAlign align,
           engine::DisplayObjectContainer& owner) {
    // An empty text blanks a field that exists but creates none. Width and alignment count only
    // when the field is first made.
    if (text.empty()) {
        if (field) field->setText("");
        return;
    }
    if (!field) {
        engine::TextFormat format;
        format.size = 21;
        format.color = 0xE6E5D1;
        format.hAlign = align;
        field = engine::TextField::create(com::view::ViewRuntime::fonts(), w, 30, "", format);
        field->setTouchable(false);
        owner.addChild(field);
    }
    field->setText(text);
}

}  // namespace

BaseIcon::BaseIcon(std::shared_ptr<data::IconData> value) : data_(std::move(value)) {
    if (data_) draw();
}

void BaseIcon::updata(std::shared_ptr<data::IconData> value) {
    data_ = std::move(value);
    if (data_)
        draw();
    else
        clear();
}

void BaseIcon::clear() {
    removeChildren(0, -1, true);
    // The pointers go together with the children, so the next draw builds new pieces. The touch
    // listener stays, but onTouch returns at once while data_ is null.
    but_bg.reset();
    iconImage.reset();
    qualityImage.reset();
    hun.reset();
    text_Num.reset();
    text_Name.reset();
}

void BaseIcon::draw() {
    const auto& d = *data_;
    auto bg = textureOf(d.bg);
    // The other pieces are placed in the button's contents, so nothing can be drawn without it.
    // Checking first means a throw leaves the pieces drawn before as they were.
    if (!bg) throw engine::Error("BaseIcon: background texture '" + d.bg + "' is missing");
    if (!but_bg) {
        but_bg = std::make_shared<engine::Button>(bg);
        addChild(but_bg);
    } else {
        but_bg->setUpState(bg);
    }
    picture(iconImage, d.IconTrue, *this);
    picture(qualityImage, d.QualityTrue, *this);
    picture(hun, d.hun, *this);
    label(text_Num, d.Num, 75, engine::HAlign::Left, *this);
    label(text_Name, d.Name, 140, engine::HAlign::Center, *this);

    // New pieces start as children of the icon and move into the button's contents here, in the
    // order picture, frame, soul mark, texts.
    const auto& contents = but_bg->contents();
    const bool hero = isHeroType(d.IconType);
    for (const auto& piece :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{iconImage, qualityImage})
        if (piece) contents->addChild(piece);
    if (hun) {
        if (hero) contents->addChild(hun);
        // For type 30001 the mark joins the contents and shows when hunModel is true. Type 40000
        // is outside the hero range, so there the mark is not moved and shows when hunModel is
        // false.
        hun->setVisible(hero ? d.hunModel : !d.hunModel);
    }
    for (const auto& piece : std::initializer_list<engine::Ptr<engine::DisplayObject>>{text_Num, text_Name})
        if (piece) contents->addChild(piece);

    if (d.ButtonModel) {
        setTouchable(true);
        // The check keeps a redraw from adding a second listener, which would open the dialog
        // twice for one press.
        if (!touch_.connected()) touch_ = addEventListener(engine::Event::TOUCH, this, &BaseIcon::onTouch);
    } else {
        setTouchable(false);
    }

    // The picture is centred in the frame, or in a square of 98 without one. A picture 71 wide and
    // 80 high in that square lands at 13, 9 and ends at 89, which puts the count at 59 and the
    // name at 94.
    const float frameW = qualityImage ? qualityImage->width() : SQUARE;
    const float frameH = qualityImage ? qualityImage->height() : SQUARE;
    float pictureBottom = 0;
    if (iconImage) {
        iconImage->setPosition(std::floor((frameW - iconImage->width()) / 2),
                               std::floor((frameH - iconImage->height()) / 2));
        pictureBottom = iconImage->y() + iconImage->height();
    }
    if (hun) hun->setPosition(57, 12);
    if (text_Num) text_Num->setPosition(10, iconImage ? pictureBottom - 30 : 60);
    if (text_Name) text_Name->setPosition(-26, iconImage ? pictureBottom + 35 - 30 : 110);
}

void BaseIcon::onTouch(engine::TouchEvent& event) {
    if (!data_ || !data_->ButtonModel) return;
    // Only the start of a touch counts; moves and releases are ignored.
    if (!event.getTouch(this, engine::TouchPhase::Began)) return;
    auto row = data::Goods::goods.getValue(static_cast<std::int32_t>(data_->IconId));
    if (!row) return;
    // The two fields are changed on a copy, so the row in the goods table keeps its own values.
    auto copy = row->cloneAs<data::Goods>();
    copy->drop_location = "";
    copy->isPack = false;
    auto dialogs = com::dialog::DialogMgr::instance();
    dialogs->isVisibleDialogs(true);
    dialogs->openByName("EquipInfoDlg", copy);
}

void BaseIcon::dispose() {
    // The listener goes first and the base class last, as clear still works on the children.
    touch_.disconnect();
    clear();
    data_.reset();
    Sprite::dispose();
}

}  // namespace game::base
