/*
 * Backs the accessors with function-local statics built by makeLayer, so even concurrent first
 * calls create a single sprite per layer, and the returned reference stays valid until static
 * destruction at exit. Nothing here adds a layer to a parent, so stacking them is left to the
 * caller.
 */
#include "client/game/common/ZRSession.h"

#include <memory>

namespace game::common {
namespace {

engine::Ptr<engine::Sprite> makeLayer(const char* name) {
    auto layer = std::make_shared<engine::Sprite>();
    layer->setName(name);
    return layer;
}

}  // namespace

const engine::Ptr<engine::Sprite>& ZRSession::layerSence() {
    static const auto layer = makeLayer("layerSence");
    return layer;
}

const engine::Ptr<engine::Sprite>& ZRSession::layerChat() {
    static const auto layer = makeLayer("layerChat");
    return layer;
}

const engine::Ptr<engine::Sprite>& ZRSession::layerPanel() {
    static const auto layer = makeLayer("layerPanel");
    return layer;
}

const engine::Ptr<engine::Sprite>& ZRSession::layerGlobal() {
    static const auto layer = makeLayer("layerGlobal");
    return layer;
}

const engine::Ptr<engine::Sprite>& ZRSession::layerGuideGlobal() {
    static const auto layer = makeLayer("layerGuideGlobal");
    return layer;
}

}  // namespace game::common
