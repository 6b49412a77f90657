#pragma once
#include <memory>

#include "engine/ui/DragDropManager.h"

namespace com::dragDrop {

// The app's one drag-and-drop service, on the stage the screen framework runs on (remade when that
// stage changes). Null while no stage is attached.
class DragDropManager {
public:
    DragDropManager() = delete;
    static engine::DragDropManager* instance();
    // Drops the service (tests, shut-down).
    static void reset();

private:
    static std::unique_ptr<engine::DragDropManager>& service();
    inline static engine::Stage* stage_ = nullptr;
};

}  // namespace com::dragDrop
