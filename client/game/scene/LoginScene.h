#pragma once
#include <any>

#include "client/com/scene/BaseScene.h"

namespace game::scene {

// The scene between start-up and game loading (and after a logout): resets the player model, plays the
// login music over the background "bg" and opens server selection.
class LoginScene : public com::scene::BaseScene {
public:
    static constexpr const char* MUSIC = "denglu_bgm";

    void init() override;
    void setData(const std::any& data) override;
    void dispose() override;

private:
    bool dataSet_ = false;
};

}  // namespace game::scene
