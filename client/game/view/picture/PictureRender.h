#pragma once
#include <memory>

#include "client/game/data/HeroData.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::picture {

// One atlas cell: the hero's portrait in its frame with the name below, grey until collected.
class PictureRender : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 98, HEIGHT = 150;

    PictureRender();

    engine::Ptr<engine::Button> bg;
    engine::Ptr<engine::Image> ico_hero;
    engine::Ptr<engine::TextField> txt_name;
    const engine::Ptr<engine::Image>& portrait() const { return portrait_; }

protected:
    void onDataChanged() override;

private:
    engine::Ptr<engine::Image> portrait_;
};

}  // namespace game::view::picture
