#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "client/game/view/viewBase/GoodsGuideInfoViewBase.h"

namespace game::data {
class Goods;
class HeroData;
}  // namespace game::data

namespace game::view::widget {

// The item panel of the item popup (408 x 570): the item cell, the source line, the ten stats of equipment
// or the description of anything else, and the OK (sell) and swallow buttons.
class GoodsGuideInfoView : public viewBase::GoodsGuideInfoViewBase {
public:
    GoodsGuideInfoView();

    // The hero whose title seat the panel serves (the title-seat guide only); null: the label is "SELL".
    std::shared_ptr<game::data::HeroData> curr_data;

    void setData(const std::shared_ptr<game::data::Goods>& item);
    const std::shared_ptr<game::data::Goods>& data() const { return data_; }
    // The OK label and the button placement: a gem has both buttons, anything else OK alone, centred.
    // With a hero: "forge", "EQUIP", "replace" or "noreplceNull" by what the player owns and the hero wears.
    void updateBtnStatus();
    // The language key of the OK label.
    const std::string& btnKey() const { return btnKey_; }
    // The key for an item type and a hero, by the title-seat rules.
    static std::string titleSeatKey(std::int32_t type, const game::data::HeroData& hero);

    void addListenerHandler() override;

private:
    std::shared_ptr<game::data::Goods> data_;
    std::string btnKey_;
};

}  // namespace game::view::widget
