#pragma once
#include <memory>

#include "client/game/data/IconData.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/text/TextField.h"

namespace game::base {

// The reward and item icon: draws one IconData record (background button, picture, quality frame,
// soul mark, count and name); with ButtonModel a press opens the item information on a copy of the row.
class BaseIcon : public engine::Sprite {
public:
    static constexpr float SQUARE = 98;

    explicit BaseIcon(std::shared_ptr<data::IconData> value = nullptr);

    // Draws a record again, reusing the pieces; null empties the icon.
    void updata(std::shared_ptr<data::IconData> value);
    const std::shared_ptr<data::IconData>& data() const { return data_; }
    void dispose() override;

    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> iconImage;
    engine::Ptr<engine::Image> qualityImage;
    engine::Ptr<engine::Image> hun;
    engine::Ptr<engine::TextField> text_Num;
    engine::Ptr<engine::TextField> text_Name;

    // A hero type (a hero or its soul).
    static bool isHeroType(std::uint32_t type) { return type > 30000 && type < 40000; }

private:
    void draw();
    void clear();
    void onTouch(engine::TouchEvent& event);

    std::shared_ptr<data::IconData> data_;
    engine::Connection touch_;
};

}  // namespace game::base
