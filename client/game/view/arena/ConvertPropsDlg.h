#pragma once
#include "client/com/dialog/Dialog.h"

namespace engine {
class Image;
class TextField;
}  // namespace engine
namespace com::components {
class Scale9Button;
}

namespace game::view::arena {

// The purchase of one honour-exchange offer: the item, its description and a button with the price;
// the server decides whether the honour suffices.
class ConvertPropsDlg : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 460;
    static constexpr float HEIGHT = 340;
    ConvertPropsDlg();
    engine::Ptr<engine::Image> icon;
    engine::Ptr<engine::TextField> txtName, txtDesc;
    engine::Ptr<com::components::Scale9Button> btnok_Scale9Button;
    void init() override;
    void addListenerHandler() override;
    void show() override;

private:
    void onOk(engine::Event& e);
    std::int32_t type_ = 0;
};

}  // namespace game::view::arena
