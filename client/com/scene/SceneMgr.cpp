/*
 * Keeps one current scene and either hands it new data or replaces it. A replacement disposes the
 * old scene first, then makes the new one, gives it its data, adds it to the container if init has
 * set one, and clips and scales it.
 */
#include "client/com/scene/SceneMgr.h"

#include <cstdint>
#include <string>

#include "client/com/singleton/Singleton.h"
#include "client/game/common/Constants.h"

namespace com::scene {

std::shared_ptr<SceneMgr> SceneMgr::instance() {
    return com::singleton::Singleton::getInstance<SceneMgr>();
}

// any_cast matches the exact stored type, so a type not listed here, such as float, counts as
// present even when it holds zero.
bool SceneMgr::isPresent(const std::any& data) {
    if (!data.has_value()) return false;
    if (auto* b = std::any_cast<bool>(&data)) return *b;
    if (auto* i = std::any_cast<int>(&data)) return *i != 0;
    if (auto* i = std::any_cast<std::int64_t>(&data)) return *i != 0;
    if (auto* d = std::any_cast<double>(&data)) return *d != 0;
    if (auto* s = std::any_cast<std::string>(&data)) return !s->empty();
    if (auto* c = std::any_cast<const char*>(&data)) return *c && **c;
    if (std::any_cast<std::nullptr_t>(&data)) return false;
    return true;
}

engine::Ptr<BaseScene> SceneMgr::changeScene(const SceneClass& sceneClass, const std::any& data) {
    if (!sceneClass) return current_;
    if (current_ && sceneClass.type == std::type_index(typeid(*current_))) {
        if (isPresent(data)) current_->setData(data);
        return current_;
    }
    sceneClass_ = sceneClass;
    // The move leaves current_ null while dispose runs, so getCurScene returns null to code called
    // from there.
    if (auto old = std::move(current_)) old->dispose();
    auto scene = sceneClass.make();
    current_ = scene;
    // A new scene gets the data even when it is empty, unlike the reuse branch above.
    scene->setData(data);
    if (container_) container_->addChild(scene);
    using game::common::Constants;
    scene->setClipRect(engine::Rectangle{0, 0, static_cast<float>(Constants::virtualWidth),
                                         static_cast<float>(Constants::virtualHeight)});
    scene->setScale(static_cast<float>(Constants::scale));
    return scene;
}

}  // namespace com::scene
