#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "client/com/dialog/Dialog.h"

namespace engine {
class TextField;
}
namespace com::components {
class Scale9Button;
}

namespace game::view::arena {

// Stands where the arena battle plays until the battle scene takes over: asks the server to fight the
// accepted rival (22002, type 3), shows whether the player won and how the place moved, and leads back
// to the arena. Nothing is played back.
class ArenaResultView : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 520;
    static constexpr float HEIGHT = 300;
    ArenaResultView();
    engine::Ptr<engine::TextField> txtResult, txtRank;
    engine::Ptr<com::components::Scale9Button> okBtn_Scale9Button;

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;

private:
    void onBattle(engine::Event& e);
    void onRanks(const std::vector<std::any>& args);
    void onOk(engine::Event& e);
    std::int32_t before_ = 0;
    bool sent_ = false, done_ = false;
};

}  // namespace game::view::arena
