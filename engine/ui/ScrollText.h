#pragma once
#include <string>

#include "engine/text/TextField.h"
#include "engine/ui/Scroller.h"

namespace engine {

// Long text wrapped to the view's width and scrolled vertically by dragging. With an auto-scroll speed,
// text taller than the view moves up by itself (a marquee) while no finger is on it, and starts again
// from the top after `autoScrollPause` seconds at the end.
class ScrollText : public Scroller {
public:
    ScrollText(Ptr<FontRegistry> fonts, float width, float height, TextFormat format = {});
    static Ptr<ScrollText> create(Ptr<FontRegistry> fonts, float width, float height, TextFormat format = {});

    const std::string& text() const { return field_->text(); }
    void setText(std::string text);
    const TextFormat& format() const { return field_->format(); }
    void setFormat(TextFormat format);
    // Colour markup in the text (on by default).
    void setMarkupEnabled(bool on);
    // Space between the view's edges and the text.
    void setPadding(float padding);
    const Ptr<TextField>& textField() const { return field_; }

    // Units per second; 0 stops.
    void setAutoScroll(float speed) { autoScroll_ = speed; }
    float autoScroll() const { return autoScroll_; }
    float autoScrollPause = 2;

protected:
    void measureContent(float& width, float& height) override;
    void beforeFrame(double seconds) override;

private:
    void relayout();

    Ptr<TextField> field_;
    float padding_ = 0;
    float textHeight_ = 0;
    bool layoutDirty_ = true;
    float autoScroll_ = 0;
    double pause_ = 0;
};

}  // namespace engine
