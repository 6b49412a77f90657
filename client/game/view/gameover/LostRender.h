#pragma once
#include <cstdint>

#include "client/game/view/viewBase/LostRenderBase.h"
#include "engine/display/Sprite.h"

namespace game::view::gameover {

// One hint row of the lose dialog: an icon, the hint text and a go-to button.
class LostRender : public viewBase::LostRenderBase {
public:
    // What the list gives a row: the hint type and the stage just lost.
    struct Hint {
        int type = 6;
        std::int32_t stageId = 0;
    };

    LostRender();
    // Shows the hint of that type (0..6); the stage is the one just lost.
    void setData(int type, std::int32_t stageId);
    int type() const { return type_; }
    // What the go-to button does for the row's type.
    void go();

    engine::Ptr<engine::Sprite> stars;

protected:
    // The item is a Hint.
    void onDataChanged() override;

private:
    int type_ = -1;
    std::int32_t stageId_ = 0;
};

}  // namespace game::view::gameover
