#pragma once
#include <any>
#include <functional>
#include <string>

#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace engine {

// A row with a background and a one-line label. The label is labelFunction(data), or by default the
// data itself when it is a string or a number. Subclasses add their own children and call the base's
// onDataChanged / onSelectedChanged.
class DefaultListItemRenderer : public ListItemRenderer {
public:
    DefaultListItemRenderer(Ptr<FontRegistry> fonts, float width, float height, TextFormat format = {});

    std::function<std::string(const std::any&)> labelFunction;
    // Applied at the next data or selection change.
    std::uint32_t backgroundColor = 0x333333;
    std::uint32_t selectedColor = 0x3366aa;
    // Hides the background (rows that draw their own).
    void setBackgroundVisible(bool on) { background_->setVisible(on); }

    const Ptr<TextField>& label() const { return label_; }
    const Ptr<Quad>& background() const { return background_; }
    static std::string defaultLabel(const std::any& data);

protected:
    void onDataChanged() override;
    void onSelectedChanged() override;
    void setLabelIndent(float indent);

private:
    Ptr<Quad> background_;
    Ptr<TextField> label_;
    float width_;
};

}  // namespace engine
