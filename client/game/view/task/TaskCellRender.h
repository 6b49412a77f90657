#pragma once
#include <cstdint>
#include <memory>

#include "engine/ui/TreeItemRenderer.h"

namespace game::data {
class TaskData;
}

namespace game::view::task {

// A row of the task tree; a task row carries its badges (epic or main line, new, complete, can do).
class TaskCellRender : public engine::TreeItemRenderer {
public:
    static constexpr float WIDTH = 260;
    static constexpr float HEIGHT = 44;
    TaskCellRender();

    // The node's id as a number (0 for none).
    std::uint32_t nodeId() const;
    std::shared_ptr<game::data::TaskData> task() const;
    void removeNewIcon();

protected:
    void onDataChanged() override;

private:
    void clearBadges();
    std::vector<engine::Ptr<engine::DisplayObject>> badges_;
};

}  // namespace game::view::task
