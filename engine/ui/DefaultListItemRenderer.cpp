/*
 * Draws a list row as a coloured quad with a text label and refreshes them when the row's data or
 * selection changes. New data sets the label first and then runs the selection step, which picks
 * the background colour.
 */
#include "engine/ui/DefaultListItemRenderer.h"

#include <cstdint>
#include <sstream>

namespace engine {

DefaultListItemRenderer::DefaultListItemRenderer(Ptr<FontRegistry> fonts, float width, float height,
                                                 TextFormat format)
    : width_(width) {
    setSize(width, height);
    background_ = std::make_shared<Quad>(width, height, Color::fromRGB(backgroundColor));
    addChild(background_);
    label_ = TextField::create(std::move(fonts), width, height, "", format);
    label_->setMarkupEnabled(false);
    label_->setTouchable(false);
    addChild(label_);
    setLabelIndent(4);
}

std::string DefaultListItemRenderer::defaultLabel(const std::any& data) {
    // any_cast matches the exact stored type without converting, so a float or a bool ends at the
    // empty string below.
    if (auto* s = std::any_cast<std::string>(&data)) return *s;
    if (auto* c = std::any_cast<const char*>(&data)) return *c ? *c : "";
    if (auto* i = std::any_cast<int>(&data)) return std::to_string(*i);
    if (auto* l = std::any_cast<std::int64_t>(&data)) return std::to_string(*l);
    if (auto* u = std::any_cast<unsigned>(&data)) return std::to_string(*u);
    if (auto* d = std::any_cast<double>(&data)) {
        std::ostringstream out;
        // The stream drops trailing zeros: 2.5 shows as "2.5", where std::to_string would give
        // "2.500000".
        out << *d;
        return out.str();
    }
    return {};
}

void DefaultListItemRenderer::onDataChanged() {
    label_->setText(labelFunction ? labelFunction(data()) : defaultLabel(data()));
    // Virtual, so a subclass's override also runs on new data, after the label has its text.
    onSelectedChanged();
}

void DefaultListItemRenderer::onSelectedChanged() {
    background_->setColor(Color::fromRGB(isSelected() ? selectedColor : backgroundColor));
}

void DefaultListItemRenderer::setLabelIndent(float indent) {
    label_->setX(indent);
    // Narrows the box by the indent so that it still ends at the row's right edge: width 100 and
    // indent 4 give 96. It never goes below 1.
    label_->setBoxSize(std::max(1.f, width_ - indent), label_->boxHeight());
}

}  // namespace engine
