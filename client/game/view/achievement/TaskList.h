#pragma once
#include <memory>
#include <vector>

#include "client/game/net/data/vo/AttainInfo.h"
#include "engine/ui/List.h"

namespace game::view::achievement {

// A list of achievements, one TaskItemRender a row, with virtual rows; a tap on a reached one claims
// it. It fills the panel beside the tabs unless given a size.
class TaskList : public engine::List {
public:
    using Entry = std::shared_ptr<game::net::data::vo::AttainInfo>;

    TaskList();
    TaskList(float width, float height);

    // The entries a list shows: not daily, not id 0; claimable first, then by id.
    static std::vector<Entry> listed(const std::vector<Entry>& entries);
    // Shows the entries, from the top.
    void restItemRender(const std::vector<Entry>& entries);
    // The entry last tapped.
    const Entry& currentData() const { return currentData_; }

private:
    void onChange();
    Entry currentData_;
};

}  // namespace game::view::achievement
