#pragma once

namespace game::data {
class Attain;
}
namespace game::view::viewBase {
class ListItemRenderBase;
}

namespace game::view::achievement {

// The reward of an achievement on its row skin: picture, frame, hero-soul mark and count, as the list
// row and the reached banner each draw it.
class AttainReward {
public:
    AttainReward() = delete;

    enum class Use { Row, Popup };
    static bool isHeroSoul(int itemType) { return itemType > 30000 && itemType < 40000; }
    static void draw(viewBase::ListItemRenderBase& skin, const data::Attain& row, Use use);
};

}  // namespace game::view::achievement
