#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "client/com/scene/BaseScene.h"
#include "engine/display/Sprite.h"

namespace com::scene {

// Holds the one scene on the scene layer, replaces it on request and fits it to the screen.
class SceneMgr {
public:
    // A scene class: its type and how to make one.
    struct SceneClass {
        std::type_index type = typeid(void);
        std::function<engine::Ptr<BaseScene>()> make;
        explicit operator bool() const { return static_cast<bool>(make); }
        bool operator==(const SceneClass& o) const { return type == o.type; }
        template <class T>
        static SceneClass of() {
            static_assert(std::is_base_of_v<BaseScene, T>, "a scene class derives from BaseScene");
            return SceneClass{typeid(T), [] { return com::view::Clickable::create<T>(); }};
        }
    };

    static std::shared_ptr<SceneMgr> instance();

    void init(const engine::Ptr<engine::Sprite>& container) { container_ = container; }
    const engine::Ptr<engine::Sprite>& container() const { return container_; }

    // The exact class of the current scene only gets the data (when present); any other class replaces
    // the scene. Returns the current scene afterwards.
    engine::Ptr<BaseScene> changeScene(const SceneClass& sceneClass, const std::any& data = {});
    template <class T>
    engine::Ptr<BaseScene> changeScene(const std::any& data = {}) {
        return changeScene(SceneClass::of<T>(), data);
    }
    engine::Ptr<BaseScene> getCurScene() const { return current_; }
    // True when the current scene is a T or a subclass of T.
    template <class T>
    bool isScene() const {
        return dynamic_cast<T*>(current_.get()) != nullptr;
    }
    const SceneClass& sceneClass() const { return sceneClass_; }

    // Present data: not empty, null, zero, false or "".
    static bool isPresent(const std::any& data);

private:
    engine::Ptr<engine::Sprite> container_;
    SceneClass sceneClass_;
    engine::Ptr<BaseScene> current_;
};

}  // namespace com::scene
