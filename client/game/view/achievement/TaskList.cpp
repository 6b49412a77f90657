/*
 * Lays achievements out as tiles, gives them to the row renderers filtered and sorted, and turns a
 * tap into a claim request. restItemRender replaces the data; a tap raises "change", and onChange
 * then clears the selection, remembers the entry and, for type 1, sends its id. The same id is
 * stored in the shared AchievementData before the request goes out.
 */
#include "client/game/view/achievement/TaskList.h"

#include <algorithm>

#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/net/data/c/CAttain_get.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/achievement/TaskItemRender.h"
#include "client/game/view/viewBase/AchievementDlgBase.h"
#include "engine/ui/ListCollection.h"

namespace game::view::achievement {

TaskList::TaskList()
    : TaskList(viewBase::AchievementDlgBase::PANEL_W, viewBase::AchievementDlgBase::PANEL_H) {}

TaskList::TaskList(float width, float height) {
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.setGap(5);
    layout.useSquareTiles = false;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    layout.paddingTop = 5;
    setLayout(layout);
    setSize(width, height);
    setItemSize(TaskItemRender::W, TaskItemRender::H);
    setItemRendererFactory([] { return std::make_shared<TaskItemRender>(); });
    setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    addEventListener("change", [this](engine::Event& e) {
        // A "change" whose target is another object, such as one bubbling up from inside a row, is
        // not a selection of this list.
        if (e.target() == this) onChange();
    });
}

std::vector<TaskList::Entry> TaskList::listed(const std::vector<Entry>& entries) {
    std::vector<Entry> out;
    for (const auto& e : entries)
        if (e && e->type != 2 && e->id != 0) out.push_back(e);
    // Higher types come first and ids rise within a type: (type 0, id 3), (type 1, id 7), (type 1,
    // id 2) becomes (1, 2), (1, 7), (0, 3).
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        if (a->type != b->type) return a->type > b->type;
        return a->id < b->id;
    });
    return out;
}

void TaskList::restItemRender(const std::vector<Entry>& entries) {
    setDataProvider(engine::ListCollection::of(listed(entries)));
    // An empty list has no index 0 to scroll to.
    if (dataProvider()->size() > 0) scrollToIndex(0);
}

void TaskList::onChange() {
    // Also ends a "change" that the reset to -1 below may raise.
    if (selectedIndex() < 0) return;
    const auto item = selectedItem();
    // The item is taken out first because this clears the selection. With nothing selected, a
    // second tap on the same row counts as a change again.
    setSelectedIndex(-1);
    const auto* e = std::any_cast<Entry>(&item);
    if (!e || !*e) return;
    currentData_ = *e;
    // Entries of other types are remembered in currentData_ but send nothing, so no loader goes up
    // for them.
    if ((*e)->type != 1) return;
    AchievementData::instance()->getId = (*e)->id;
    com::utils::ShowLoader::add();
    auto claim = std::make_shared<net::data::c::CAttain_get>();
    claim->id = (*e)->id;
    if (com::view::ViewRuntime::sendData) com::view::ViewRuntime::sendData(claim);
}

}  // namespace game::view::achievement
