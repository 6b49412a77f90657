#pragma once
#include <any>

namespace com::scene {

// What other code sees of the current scene.
class IScene {
public:
    virtual ~IScene() = default;
    virtual void setData(const std::any& value) = 0;
    virtual std::any data() const = 0;
    virtual void removeSceneFromParent(bool dispose = false) = 0;
    virtual void showSwap() = 0;
    virtual void dispose() = 0;
};

}  // namespace com::scene
