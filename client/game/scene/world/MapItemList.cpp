/*
 * Paints the strip of chapter names around the shown page, coloured by whether the progress has
 * reached them, then announces the index under "SELECT_MAP_ITEM".
 */
#include "client/game/scene/world/MapItemList.h"

#include "client/com/langue/Langue.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/MainLineData.h"
#include "client/game/managers/GameMgr.h"

namespace game::scene::world {

void MapItemList::setMapIndex(int index, int, const std::vector<std::shared_ptr<data::MainLineData>>& rows,
                              const std::string& type) {
    const bool main = type == "MainMapDialog";
    const int p = data::MainLineData::getPageById(managers::GameMgr::instance()->tollgateID, main ? 0 : 1);
    auto labelOf = [&](int i) -> std::string {
        // Positions before the first row or after the last give an empty text, so the strip runs
        // out in blank labels at either end.
        if (i < 0 || i >= static_cast<int>(rows.size()) || !rows[static_cast<std::size_t>(i)]) return {};
        const auto& row = rows[static_cast<std::size_t>(i)];
        if (!main) return row->chapterName;
        std::string text = com::langue::Langue::getLangue("chapter");
        // Only the first '*' is replaced: "Chapter *" becomes "Chapter 4" for chapterID 4.
        if (auto s = text.find('*'); s != std::string::npos)
            text.replace(s, 1, std::to_string(row->chapterID));
        return text;
    };
    itemBtn->txt->setText(labelOf(index));
    auto paint = [&](int n, int row) {
        auto t = label(n);
        if (!t) return;
        t->setText(labelOf(row));
        auto f = t->format();
        f.color = row <= p ? OPEN_COLOR : CLOSED_COLOR;
        t->setFormat(f);
    };
    // Labels 8 down to 1 walk back from the shown page and 10 to 15 walk forward. At index 5,
    // label 8 names row 4, label 10 names row 6, and label 1 falls on row -3 and stays blank.
    for (int k = 1; k <= 8; ++k) paint(9 - k, index - k);
    for (int k = 1; k <= 6; ++k) paint(9 + k, index + k);
    com::view::ViewDispatcher::dispatch("SELECT_MAP_ITEM", index);
}

}  // namespace game::scene::world
