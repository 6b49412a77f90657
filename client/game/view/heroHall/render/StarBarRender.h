#pragma once
#include "engine/display/Sprite.h"

namespace game::view::heroHall::render {

// A row of lit stars; neighbouring stars overlap by 4.
class StarBarRender : public engine::Sprite {
public:
    static constexpr const char* LIT = "ui_xingyunxing01_tubiao";
    void updataStar(int value, float scale = 1);
};

}  // namespace game::view::heroHall::render
