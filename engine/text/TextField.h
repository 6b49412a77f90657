#pragma once
#include <optional>
#include <string>

#include "engine/core/Ptr.h"
#include "engine/display/DisplayObject.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TextLayout.h"

namespace engine {

// Text in a box. width/height are the box (setting them resizes the box, not the scale); the text is laid
// out inside it and clipped to it. Text is colour markup (see parseMarkup) unless markup is switched off.
// TTF text is drawn as one quad of a texture rendered when text or format change, a region of the font
// registry's text atlas; bitmap-font text as one quad per glyph, all on the font's texture.
class TextField : public DisplayObject {
public:
    TextField(Ptr<FontRegistry> fonts, float width, float height, std::string text = "",
              TextFormat format = {});
    static Ptr<TextField> create(Ptr<FontRegistry> fonts, float width, float height, std::string text = "",
                                 TextFormat format = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    void setFont(std::string name);
    void setFontSize(float size);
    void setColor(std::uint32_t rgb);
    void setBold(bool bold);
    void setHAlign(HAlign align);
    void setVAlign(VAlign align);
    void setMultiline(bool multiline);
    void setAutoScale(bool autoScale);
    bool markupEnabled() const { return markup_; }
    void setMarkupEnabled(bool enabled);

    float boxWidth() const { return boxW_; }
    float boxHeight() const { return boxH_; }
    void setBoxSize(float width, float height);
    void setWidth(float value) override;
    void setHeight(float value) override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;

    // Where the text lies in the field's own space (headless: needs no renderer).
    Rectangle textBounds() const;
    std::size_t numLines() const { return layout().lines.size(); }
    // The size used after autoScale.
    float usedFontSize() const { return layout().size; }
    const TextLayoutResult& layout() const;
    const Ptr<Font>& font() const;

    void render(RenderSupport& support, const RenderState& state) override;
    // Drops the cached texture and layout.
    void dispose() override;
    // The cached TTF rendering (null for bitmap fonts or empty text; a region of a text page) and where it
    // sits in the box.
    Ptr<Texture> ttfTexture() const;
    Rectangle ttfTextureRect() const;

private:
    void invalidate();
    void renderTtf() const;
    void renderBitmap(RenderSupport& support, const RenderState& state) const;

    Ptr<FontRegistry> fonts_;
    std::string text_;
    TextFormat format_;
    bool markup_ = true;
    float boxW_ = 0, boxH_ = 0;

    mutable bool dirty_ = true;
    mutable Ptr<Font> font_;
    mutable TextLayoutResult layout_;
    mutable bool textureDirty_ = true;
    mutable Ptr<Texture> texture_;
    mutable Rectangle textureRect_;
};

}  // namespace engine
