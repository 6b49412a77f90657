#pragma once
#include <cstdint>

#include "client/game/view/viewBase/ArenaCreateNameDlgBase.h"

namespace game::view::arena {

// Registration for the arena: a name (typed or drawn) and a portrait from the picture table, checked
// locally and sent; the player model takes them once the server accepts.
class ArenaCreateNameDlg : public viewBase::ArenaCreateNameDlgBase {
public:
    std::int32_t picture = 0;

    void init() override;
    void addListenerHandler() override;
    void show() override;

private:
    void onSelect(engine::Event& e);
    void onPrompt(engine::Event& e);
    void onFocusIn(engine::Event& e);
    void onRandom(engine::Event& e);
    void onOk(engine::Event& e);
    void startTyping();
    void focusStep();
    bool promptPressed_ = false;  // the touch that hid the prompt is down
};

}  // namespace game::view::arena
