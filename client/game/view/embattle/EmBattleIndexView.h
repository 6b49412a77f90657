#pragma once
#include <array>
#include <memory>
#include <vector>

#include "client/com/view/View.h"
#include "engine/anim/DelayedCall.h"

namespace engine {
class Image;
class TextField;
}  // namespace engine
namespace game::data {
class HeroData;
}

namespace game::view::embattle {

// Markers over every unit of the field, numbered seat by seat across both sides (help heroes last);
// every 2 seconds all markers switch between the number and the unit's job icon. Takes no touches.
class EmBattleIndexView : public com::view::View {
public:
    using Hero = std::shared_ptr<::game::data::HeroData>;
    struct EmBattleIndexGrid {
        engine::Ptr<engine::Sprite> root;
        engine::Ptr<engine::Image> img_bg;
        engine::Ptr<engine::TextField> text;
        Hero heroData;
    };

    EmBattleIndexView();
    std::array<EmBattleIndexGrid, 18> list;
    bool tag = false;  // the face the next switch shows: true numbers, false job icons

    // The units in numbering order from the player model and the current stage.
    static std::vector<Hero> numberingOrder();
    void updateSeat();

    void show() override;
    void hide() override;
    void dispose() override;

private:
    void updateView();
    void drawFace(EmBattleIndexGrid& m, bool numbers);
    // The number face and the job face of one marker.
    static void showIndex(EmBattleIndexGrid& m);
    static void showTag(EmBattleIndexGrid& m);
    engine::Ptr<engine::DelayedCall> animaiton;
};

}  // namespace game::view::embattle
