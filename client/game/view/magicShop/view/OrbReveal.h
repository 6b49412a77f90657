#pragma once
#include <string>
#include <vector>

#include "client/game/data/IconData.h"
#include "client/game/view/magicShop/data/GetMagicOrbs.h"

namespace engine {
class DisplayObject;
}

namespace game::view::magicShop::view {

// The reward reveal of one icon (opened by name: nothing shows where no reveal is registered), and the
// keep-visible mark of the dialog a panel stands in.
class OrbReveal {
public:
    OrbReveal() = delete;
    static void open(const game::data::IconData& icon, const std::string& sound = "baoxiangkaiqihuode");
    // The reveal of these icons; none gives the effect alone.
    static void open(const std::vector<game::data::IconData>& icons, const std::string& sound);
    // The orb's icon: its picture, quality frame and "Lv N".
    static game::data::IconData iconOf(const data::GetMagicOrbs& orb, int level);
    static void open(const data::GetMagicOrbs& orb, int level) { open(iconOf(orb, level)); }
    // Sets isVisible on the nearest dialog above `view`.
    static void keepVisible(const engine::DisplayObject& view);
};

}  // namespace game::view::magicShop::view
