#pragma once
#include <cstdint>
#include <string>

#include "client/com/components/ISelectable.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/geom/Rectangle.h"
#include "engine/render/Texture.h"
#include "engine/text/TextField.h"

namespace com::components {

// A two-picture tab with a caption. A press on an unselected tab shows the down picture, marks it
// selected, plays "UI_click" and sends "triggered" (bubbling); the owner answers by setting `selected`,
// which colours the caption white (selected) or grey. On desktops the pointer is the hand over the tab.
class TabButton : public engine::Sprite, public ISelectable {
public:
    static constexpr std::uint32_t SELECTED_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t UNSELECTED_COLOR = 0x999999;

    TabButton(engine::Ptr<engine::Texture> upState, engine::Ptr<engine::Texture> downState,
              const std::string& text = "");
    ~TabButton() override;

    std::string text() const;
    void setText(const std::string& value);
    std::string fontName() const;
    void setFontName(const std::string& value);
    float fontSize() const;
    void setFontSize(float value);
    bool fontBold() const;
    void setFontBold(bool value);
    std::uint32_t fontColor() const;
    // The caption's colour follows the selection alone.
    void setFontColor(std::uint32_t) {}

    bool selected() const override { return selected_; }
    void setSelected(bool value) override;
    engine::Rectangle textBounds() const { return textBounds_; }
    void setTextBounds(const engine::Rectangle& value);
    bool enabled() const { return true; }
    bool selected_click = false;

    const engine::Ptr<engine::Image>& background() const { return background_; }
    const engine::Ptr<engine::TextField>& textField() const { return textField_; }

private:
    void onTouch(engine::TouchEvent& event);
    void createTextField();
    void layoutText();

    engine::Ptr<engine::Texture> up_, down_;
    engine::Ptr<engine::Image> background_;
    engine::Ptr<engine::TextField> textField_;
    engine::Rectangle textBounds_;
    bool selected_ = false;
};

}  // namespace com::components
