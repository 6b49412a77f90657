/*
 * Keeps the picture, the caption and added backgrounds inside one inner sprite, so that shrinking,
 * fading or greying that sprite changes the whole look while the button's own position stays put.
 * The caption field is made late, by the first setter that needs it, and is laid out from the
 * stored text bounds, which also follow a resize. Touches drive a small state machine on pressed_:
 * a press sets it and a release triggers if it is still set, while dragging away or a change of
 * the enabled state clears it.
 */
#include "client/com/components/Scale9Button.h"

#include <exception>

#include "client/com/sound/SoundManager.h"
#include "client/com/utils/ObjectUtil.h"
#include "client/com/view/ViewRuntime.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"

namespace com::components {

Scale9Button::Scale9Button(engine::Ptr<engine::Texture> texture, engine::Rectangle grid) {
    if (!texture) throw engine::Error("Texture cannot be null");
    texture_ = std::move(texture);
    image_ = std::make_shared<engine::Scale9Image>(texture_, grid);
    contents_ = std::make_shared<engine::Sprite>();
    contents_->addChild(image_);
    addChild(contents_);
    // Until setTextBounds is called the caption box covers the whole picture.
    textBounds_ = engine::Rectangle{0, 0, image_->width(), image_->height()};
    addEventListener(engine::Event::TOUCH, this, &Scale9Button::onTouch);
}

Scale9Button::~Scale9Button() = default;

// Serves both to make the field and to lay it out again: an existing field keeps its text and
// format and just takes the current textBounds_. A new field is not yet in the display list;
// setText puts it there.
void Scale9Button::createTextField() {
    if (!textField_) {
        engine::TextFormat format;
        format.font = "Verdana";
        format.size = 12;
        format.color = 0x000000;
        format.autoScale = true;
        textField_ = engine::TextField::create(com::view::ViewRuntime::fonts(), textBounds_.width,
                                               textBounds_.height, "", format);
        // A touch on the caption has to go to the picture below it, not to the text.
        textField_->setTouchable(false);
    }
    textField_->setBoxSize(textBounds_.width, textBounds_.height);
    textField_->setPosition(textBounds_.x, textBounds_.y);
}

std::string Scale9Button::text() const {
    return textField_ ? textField_->text() : std::string();
}

void Scale9Button::setText(const std::string& value) {
    if (value.empty()) {
        if (textField_) {
            // The field is taken off the display but kept, so its font, size and colour are still
            // there for the next text.
            textField_->setText("");
            textField_->removeFromParent();
        }
        return;
    }
    createTextField();
    textField_->setText(value);
    if (!textField_->parent()) contents_->addChild(textField_);
}

// Without a field the getters answer with the values createTextField would start from (Verdana,
// 12, black), so reading a property does not create one.
std::string Scale9Button::fontName() const {
    return textField_ ? textField_->format().font : "Verdana";
}
// The format setters may run before any text is set: they create the field, which stays off the
// display until setText gets a non-empty value.
void Scale9Button::setFontName(const std::string& value) {
    createTextField();
    textField_->setFont(value);
}
float Scale9Button::fontSize() const {
    return textField_ ? textField_->format().size : 12;
}
void Scale9Button::setFontSize(float value) {
    createTextField();
    textField_->setFontSize(value);
}
std::uint32_t Scale9Button::fontColor() const {
    return textField_ ? textField_->format().color : 0;
}
void Scale9Button::setFontColor(std::uint32_t value) {
    createTextField();
    textField_->setColor(value);
}
bool Scale9Button::fontBold() const {
    return textField_ ? textField_->format().bold : false;
}
void Scale9Button::setFontBold(bool value) {
    createTextField();
    textField_->setBold(value);
}
engine::VAlign Scale9Button::textVAlign() const {
    return textField_ ? textField_->format().vAlign : engine::VAlign::Center;
}
void Scale9Button::setTextVAlign(engine::VAlign value) {
    createTextField();
    textField_->setVAlign(value);
}
engine::HAlign Scale9Button::textHAlign() const {
    return textField_ ? textField_->format().hAlign : engine::HAlign::Center;
}
void Scale9Button::setTextHAlign(engine::HAlign value) {
    createTextField();
    textField_->setHAlign(value);
}

void Scale9Button::setTextBounds(engine::Rectangle value) {
    textBounds_ = value;
    createTextField();
}

// The size is the picture's alone, so neither a long caption, an added background nor the shrink
// of a press changes what layouts read.
float Scale9Button::width() const {
    return image_->width();
}
float Scale9Button::height() const {
    return image_->height();
}

// The caption box takes the full new width and keeps its x, which replaces a width given earlier
// through setTextBounds. A button without a field stores the bounds for later.
void Scale9Button::setWidth(float value) {
    image_->setWidth(value);
    textBounds_.width = value;
    if (textField_) createTextField();
}

void Scale9Button::setHeight(float value) {
    image_->setHeight(value);
    textBounds_.height = value;
    if (textField_) createTextField();
}

void Scale9Button::setEnabled(bool value) {
    // An unchanged value returns early, so a new alphaWhenDisabled shows at the next real change
    // of state.
    if (enabled_ == value) return;
    enabled_ = value;
    contents_->setAlpha(value ? 1.0f : alphaWhenDisabled);
    // Ends a press in progress, so that the release which follows does not trigger.
    resetContents();
    pressed_ = false;
}

// Separate from setEnabled: this one greys the contents and takes them out of touch handling, and
// leaves enabled_ and the alpha as they are.
void Scale9Button::setDisable(bool value) {
    if (disable_ == value) return;
    disable_ = value;
    if (value)
        contents_->setFilter(engine::ColorMatrix::greyscale());
    else
        contents_->setFilter(std::nullopt);
    contents_->setTouchable(!value);
}

void Scale9Button::addButtonBg(const engine::Ptr<engine::DisplayObject>& object) {
    if (!object) return;
    object->setPosition(object->x() - x(), object->y() - y());
    // The object goes on top of what the contents already hold, and from then on shrinks, fades
    // and greys with them.
    contents_->addChild(object);
}

void Scale9Button::resetContents() {
    contents_->setPosition(0, 0);
    contents_->setScale(1);
}

void Scale9Button::onTouch(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(this);
    if (auto* on = stage())
        on->setCursor(useHandCursor && enabled_ && touch ? engine::Cursor::Button : engine::Cursor::Auto);
    if (!touch || !enabled_) return;
    switch (touch->phase()) {
        case engine::TouchPhase::Began:
            if (!pressed_) {
                // Shrinks about the centre: with scaleWhenDown 0.9 a picture 200 wide is drawn 180
                // wide and moved right by 0.1 / 2 * 200 = 10.
                contents_->setScale(scaleWhenDown);
                contents_->setPosition((1 - scaleWhenDown) / 2 * image_->width(),
                                       (1 - scaleWhenDown) / 2 * image_->height());
                pressed_ = true;
                // A sound that fails to play is logged and dropped, so the press itself still
                // counts.
                try {
                    com::sound::SoundManager::instance()->playSound("UI_click");
                } catch (const std::exception& e) {
                    engine::log::debug(std::string("UI_click: ") + e.what());
                }
            }
            break;
        case engine::TouchPhase::Moved:
            if (pressed_) {
                const auto b = getBounds(nullptr);
                const float x = touch->globalX(), y = touch->globalY();
                if (com::utils::ObjectUtil::beyond(b, x, y, MAX_DRAG_DIST)) {
                    // The press is given up for good: sliding back does not restore it, since
                    // pressed_ is set again just by a new Began.
                    resetContents();
                    pressed_ = false;
                }
            }
            break;
        case engine::TouchPhase::Ended:
            if (pressed_) {
                // The look and pressed_ are restored before the event goes out, so listeners find
                // the button at rest.
                resetContents();
                pressed_ = false;
                dispatchEventWith(engine::Event::TRIGGERED, true);
            }
            break;
        default:
            break;
    }
}

}  // namespace com::components
