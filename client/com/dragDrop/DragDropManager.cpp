/*
 * Keeps one engine drag-and-drop service and ties it to the current stage. Each request compares
 * that stage with the remembered one and rebuilds the service when they differ, so callers should
 * ask again rather than store the pointer.
 */
#include "client/com/dragDrop/DragDropManager.h"

#include "client/com/view/ViewRuntime.h"
#include "engine/display/Stage.h"

namespace com::dragDrop {

std::unique_ptr<engine::DragDropManager>& DragDropManager::service() {
    static std::unique_ptr<engine::DragDropManager> s;
    return s;
}

engine::DragDropManager* DragDropManager::instance() {
    engine::Stage* stage = com::view::ViewRuntime::stage();
    if (!stage) return nullptr;
    if (!service() || stage_ != stage) {
        // The old service is destroyed before its successor is constructed; a plain assignment
        // would have both alive for a moment.
        service().reset();
        service() = std::make_unique<engine::DragDropManager>(*stage);
        stage_ = stage;
    }
    return service().get();
}

void DragDropManager::reset() {
    service().reset();
    stage_ = nullptr;
}

}  // namespace com::dragDrop
