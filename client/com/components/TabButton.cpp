/*
 * Swaps one background image between two textures and lays a caption over it that is created on
 * demand. A press selects the tab by itself and reports it with a bubbling event, on which an
 * owner such as TabMenu calls setSelected to settle the picture and the caption colour and to
 * release the former tab. The tab does not deselect itself on a touch.
 */
#include "client/com/components/TabButton.h"

#include <exception>

#include "client/com/sound/SoundManager.h"
#include "client/com/view/ViewRuntime.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"

namespace com::components {

TabButton::TabButton(engine::Ptr<engine::Texture> upState, engine::Ptr<engine::Texture> downState,
                     const std::string& text)
    : up_(std::move(upState)), down_(std::move(downState)) {
    if (!up_) throw engine::Error("TabButton: up texture is null");
    // A tab without a down picture uses the up one for both states, so down_ is non-null from here
    // on.
    if (!down_) down_ = up_;
    background_ = std::make_shared<engine::Image>(up_);
    addChild(background_);
    textBounds_ = engine::Rectangle{0, 0, down_->width(), down_->height()};
    if (!text.empty()) setText(text);
    addEventListener(engine::Event::TOUCH, this, &TabButton::onTouch);
}

TabButton::~TabButton() = default;

void TabButton::createTextField() {
    if (textField_) return;
    engine::TextFormat format;
    format.font = "Verdana";
    format.size = 24;
    textField_ = engine::TextField::create(com::view::ViewRuntime::fonts(), textBounds_.width,
                                           textBounds_.height, "", format);
    textField_->setTouchable(false);
    addChild(textField_);
    layoutText();
}

// Does nothing before the field exists; the bounds wait in textBounds_ and createTextField applies
// them.
void TabButton::layoutText() {
    if (!textField_) return;
    textField_->setBoxSize(textBounds_.width, textBounds_.height);
    // The caption sits 2 units above its bounds: bounds at y 10 put the field at 8.
    textField_->setPosition(textBounds_.x, textBounds_.y - 2);
}

std::string TabButton::text() const {
    return textField_ ? textField_->text() : std::string();
}
void TabButton::setText(const std::string& value) {
    // Even an empty text creates the field here, and it is added to the tab at once.
    createTextField();
    textField_->setText(value);
}
std::string TabButton::fontName() const {
    return textField_ ? textField_->format().font : "Verdana";
}
void TabButton::setFontName(const std::string& value) {
    createTextField();
    textField_->setFont(value);
}
float TabButton::fontSize() const {
    return textField_ ? textField_->format().size : 24;
}
void TabButton::setFontSize(float value) {
    createTextField();
    textField_->setFontSize(value);
}
bool TabButton::fontBold() const {
    return textField_ ? textField_->format().bold : false;
}
void TabButton::setFontBold(bool value) {
    createTextField();
    textField_->setBold(value);
}
std::uint32_t TabButton::fontColor() const {
    return textField_ ? textField_->format().color : 0xFFFFFF;
}

// Sends no event and has no early return, so repeating the same value puts the picture and caption
// colour right again.
void TabButton::setSelected(bool value) {
    selected_ = value;
    background_->setTexture(value ? down_ : up_);
    if (textField_) textField_->setColor(value ? SELECTED_COLOR : UNSELECTED_COLOR);
}

void TabButton::setTextBounds(const engine::Rectangle& value) {
    textBounds_ = value;
    layoutText();
}

void TabButton::onTouch(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(this);
    if (auto* on = stage()) on->setCursor(touch ? engine::Cursor::Button : engine::Cursor::Auto);
    if (!touch) return;
    // A selected tab ignores presses unless selected_click is set, and its touch events travel on
    // to the parents, as this return comes before stopPropagation.
    if (selected_ && !selected_click) return;
    if (touch->phase() == engine::TouchPhase::Began) {
        background_->setTexture(down_);
        // Set before the event is sent, so listeners already read the tab as selected. The caption
        // keeps its colour until setSelected is called.
        selected_ = true;
        // A failing sound must not keep the selection event from going out.
        try {
            com::sound::SoundManager::instance()->playSound("UI_click");
        } catch (const std::exception& e) {
            engine::log::warn(std::string("TabButton: ") + e.what());
        }
        engine::Event triggered(engine::Event::TRIGGERED, true);
        dispatchEvent(triggered);
    }
    event.stopPropagation();
}

}  // namespace com::components
