/*
 * Builds one benefits page from a table of lines and cells, then lets the fields be repositioned
 * to suit their texts. The constructor creates a text field for each cell and files it by name in
 * fields_. Callers fetch fields with field(), set their texts and then call flowLines(), which
 * measures what is set at that moment.
 */
#include "client/game/view/viewBase/VipRenderBase.h"

#include <algorithm>
#include <vector>

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

namespace {
// Each line of the page: its fields left to right with their widths.
struct Cell {
    const char* name;
    float width;
};
// Built once, on first use, and shared by all pages. The names are keys of fields_, so each must
// be unique across the table.
const std::vector<std::vector<Cell>>& lines() {
    static const std::vector<std::vector<Cell>> l{
        {{"txt_vip", 700}},
        {{"txt_vipLevel1", 90}, {"txt_des17", 120}, {"txt_des2", 140}, {"txt_best", 350}},
        {{"txt_vipLevel2", 200}, {"txt_day", 500}},
        {{"txt_des5", 240}, {"txt_speed", 60}, {"txt_des6", 300}},
        {{"txt_des7", 300}, {"txt_chat", 60}, {"txt_des8", 200}},
        {{"txt_des10", 90},
         {"txt_des9", 90},
         {"txt_des13", 100},
         {"txt_tired", 40},
         {"txt_des15", 70},
         {"txt_des14", 180},
         {"txt_jingji", 40},
         {"txt_des16", 70}},
    };
    return l;
}
}  // namespace

VipRenderBase::VipRenderBase() {
    setSize(WIDTH, HEIGHT);
    float y = 10;
    for (const auto& line : lines()) {
        float x = 20;
        for (const auto& cell : line) {
            // A line with a single cell is treated as the title: larger, coloured and centred.
            // Adding another one-cell line would give it the same look.
            auto text = WidgetLayout::text(x, y, cell.width, 40, line.size() == 1 ? 30 : 21,
                                           line.size() == 1 ? 0xFFE680 : 0xFFFFFF,
                                           line.size() == 1 ? engine::HAlign::Center : engine::HAlign::Left);
            text->setName(cell.name);
            addChild(text);
            fields_[cell.name] = text;
            x += cell.width;
        }
        y += line.size() == 1 ? 56 : 48;
    }
}

// x restarts at the left margin on each call, so this can be run again after the texts change.
void VipRenderBase::flowLines() {
    constexpr float kGap = 8;
    for (const auto& line : lines()) {
        // The title is centred in its full-width box and must stay there.
        if (line.size() == 1) continue;
        float x = 20;
        for (const auto& cell : line) {
            // The constructor filled the map from the same table, so this lookup finds an existing
            // field and adds none.
            const auto& text = fields_[cell.name];
            text->setX(x);
            // The rest of the line is the field's room: a text keeps to one line.
            text->setBoxSize(std::max(cell.width, WIDTH - 20 - x), text->boxHeight());
            // An empty field takes neither room nor gap; the next one starts at the same x.
            if (text->text().empty()) continue;
            const auto drawn = text->textBounds();
            // Advances by the drawn text, not the box: a text drawn from 0 with width 50 in a
            // field at 20 puts the next field at 20 + 50 + 8 = 78.
            x += drawn.x + drawn.width + kGap;
        }
    }
}

// Returns null for an unknown name and, unlike indexing the map, adds no entry.
engine::Ptr<engine::TextField> VipRenderBase::field(const std::string& name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : it->second;
}

}  // namespace game::view::viewBase
