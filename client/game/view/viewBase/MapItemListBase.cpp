/*
 * Builds the chapter strip as two runs of labels with a gap for the pointer button, and looks
 * labels up by number.
 */
#include "client/game/view/viewBase/MapItemListBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

MapItemListBase::MapItemListBase() : View(true) {
    for (int n = 1; n <= 15; ++n) {
        if (n == 9) continue;
        // Label 8 starts at 182 and label 10 at 246 + 26 = 272; the skipped 9 leaves room for the
        // pointer at 212.
        const float y = static_cast<float>(n < 9 ? (n - 1) * 26 : 246 + (n - 9) * 26);
        // The dot beside the label, on the rail.
        addChild(L::image("ui_ditu_zhishibiaoshiyanse", 72, y + 8, 8, 8));
        auto t = L::text(0, y, 70, 24, 18, 0x725F3F, engine::HAlign::Center);
        const std::string name = "txt_" + std::to_string(n);
        t->setName(name);
        addChild(t);
        labels[n] = t;
        registerField(name, t);
    }
    itemBtn = com::view::Clickable::create<MapSelectButtonBase>();
    itemBtn->setPosition(5, 212);
    addChild(itemBtn);
    registerField("itemBtn", itemBtn);
}

engine::Ptr<engine::TextField> MapItemListBase::label(int n) const {
    // find leaves the map unchanged, so 9 or a number out of range gives null without adding an
    // entry.
    auto it = labels.find(n);
    return it == labels.end() ? nullptr : it->second;
}

}  // namespace game::view::viewBase
