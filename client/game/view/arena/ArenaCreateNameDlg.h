#pragma once
#include <cstdint>

#include "client/com/dialog/Dialog.h"

namespace engine {
class List;
class TextField;
class TextInput;
}  // namespace engine
namespace com::components {
class Scale9Button;
}

namespace game::view::arena {

class ArenaCreateNameRender;

// Registration for the arena: a name (typed or drawn) and a portrait from the picture table, checked
// locally and sent; the player model takes them once the server accepts.
class ArenaCreateNameDlg : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 700;
    static constexpr float HEIGHT = 440;
    ArenaCreateNameDlg();

    engine::Ptr<engine::TextField> title;
    engine::Ptr<engine::List> list_hero;
    engine::Ptr<ArenaCreateNameRender> curr_hero;
    engine::Ptr<engine::TextInput> txt_input;
    engine::Ptr<engine::TextField> txt_inputBtn;
    engine::Ptr<com::components::Scale9Button> btnRandom_Scale9Button;
    engine::Ptr<com::components::Scale9Button> okBtn_Scale9Button;

    std::int32_t picture = 0;

    void init() override;
    void addListenerHandler() override;
    void show() override;

private:
    void onSelect(engine::Event& e);
    void onPrompt(engine::Event& e);
    void onRandom(engine::Event& e);
    void onOk(engine::Event& e);
    void startTyping();
    void focusStep();
};

}  // namespace game::view::arena
