#pragma once
#include <cstdint>
#include <string>

#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/geom/Rectangle.h"
#include "engine/text/TextField.h"

namespace com::components {

// The stretchable push button of the layouts: one picture cut into nine slices, an optional centred
// caption, a press that shrinks the contents and plays "UI_click", and "triggered" (bubbling) on release.
class Scale9Button : public engine::DisplayObjectContainer {
public:
    static constexpr float MAX_DRAG_DIST = 50;

    // Throws engine::Error "Texture cannot be null" for a null texture.
    Scale9Button(engine::Ptr<engine::Texture> texture, engine::Rectangle grid);
    ~Scale9Button() override;

    std::string text() const;
    void setText(const std::string& value);
    std::string fontName() const;
    void setFontName(const std::string& value);
    float fontSize() const;
    void setFontSize(float value);
    std::uint32_t fontColor() const;
    void setFontColor(std::uint32_t value);
    bool fontBold() const;
    void setFontBold(bool value);
    engine::VAlign textVAlign() const;
    void setTextVAlign(engine::VAlign value);
    engine::HAlign textHAlign() const;
    void setTextHAlign(engine::HAlign value);
    engine::Rectangle textBounds() const { return textBounds_; }
    void setTextBounds(engine::Rectangle value);

    float width() const override;
    float height() const override;
    void setWidth(float value) override;
    void setHeight(float value) override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool disable() const { return disable_; }
    void setDisable(bool value);
    float scaleWhenDown = 0.9f;
    float alphaWhenDisabled = 0.5f;
    bool useHandCursor = true;
    const engine::Ptr<engine::Texture>& upState() const { return texture_; }
    const engine::Ptr<engine::Texture>& downState() const { return texture_; }
    bool isPressed() const { return pressed_; }

    // Adds the object to the contents, moved by minus the button's position so it keeps its screen place.
    void addButtonBg(const engine::Ptr<engine::DisplayObject>& object);

    const engine::Ptr<engine::Sprite>& contents() const { return contents_; }
    const engine::Ptr<engine::Scale9Image>& image() const { return image_; }
    // The caption field, null until a caption property is first set.
    const engine::Ptr<engine::TextField>& textField() const { return textField_; }

private:
    void onTouch(engine::TouchEvent& event);
    void createTextField();
    void resetContents();

    engine::Ptr<engine::Texture> texture_;
    engine::Ptr<engine::Scale9Image> image_;
    engine::Ptr<engine::Sprite> contents_;
    engine::Ptr<engine::TextField> textField_;
    engine::Rectangle textBounds_;
    bool enabled_ = true;
    bool disable_ = false;
    bool pressed_ = false;
};

}  // namespace com::components
