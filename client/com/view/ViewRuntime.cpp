/*
 * Holds the clock, stage and fonts that views use without being handed them. The clock and stage
 * are plain pointers and not owned, so detach must come before they are destroyed.
 */
#include "client/com/view/ViewRuntime.h"

#include "client/game/manager/AssetMgr.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Error.h"
#include "engine/text/FontRegistry.h"

namespace com::view {

void ViewRuntime::attach(engine::Juggler* juggler, engine::Stage* stage) {
    juggler_ = juggler;
    stage_ = stage;
}

void ViewRuntime::detach() {
    juggler_ = nullptr;
    stage_ = nullptr;
}

engine::Juggler& ViewRuntime::juggler() {
    if (!juggler_) throw engine::Error("view runtime: no frame clock attached");
    return *juggler_;
}

bool ViewRuntime::hasJuggler() {
    return juggler_ != nullptr;
}

engine::Stage* ViewRuntime::stage() {
    return stage_;
}

engine::Ptr<engine::FontRegistry> ViewRuntime::fonts() {
    // Fetched on first use and then kept; after setFonts with null the next call fetches again.
    if (!fonts_) fonts_ = game::manager::AssetMgr::instance()->fonts();
    return fonts_;
}

void ViewRuntime::setFonts(engine::Ptr<engine::FontRegistry> fonts) {
    fonts_ = std::move(fonts);
}

}  // namespace com::view
