#pragma once
#include "engine/core/Ptr.h"
#include "engine/ui/ListItemRenderer.h"

namespace engine {
class Image;
class Scale9Image;
class TextField;
}  // namespace engine

namespace game::view::login {

// One server of the server list dialog, 357 × 69: its name and the mark of its status.
class ShowServerRender : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 357;
    static constexpr float HEIGHT = 69;
    ShowServerRender();

    engine::Ptr<engine::Scale9Image> bgImage;
    engine::Ptr<engine::TextField> txt_name;
    engine::Ptr<engine::Image> tag_new;
    engine::Ptr<engine::Image> tag_hot;
    engine::Ptr<engine::Image> tag_afterOpen;

protected:
    void onDataChanged() override;
};

}  // namespace game::view::login
