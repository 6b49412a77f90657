/*
 * Lays out ten stats and fills them with plain values or with values and their changes. Index i
 * means the same stat throughout: Val::MAGICBALL[i] names the fields, and both statsOf versions
 * return their numbers in that order. The constructor creates the text fields, and the show
 * methods and clear only rewrite their text.
 */
#include "client/game/view/widget/EquipStatPanel.h"

#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/Val.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

EquipStatPanel::EquipStatPanel(com::view::Clickable& owner) {
    const auto names = com::langue::Langue::getLans("ENCHANTING_TYPE");
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string stat(game::data::Val::MAGICBALL[i]);
        // Stats 0 and 1 share the top row and the rest follow in pairs. For i = 5, col is 3 % 2 =
        // 1 and row is 1 + 3 / 2 = 2, so x is 170, y is 68 and the value starts at 266.
        const float col = i < 2 ? static_cast<float>(i) : static_cast<float>((i - 2) % 2);
        const float row = i < 2 ? 0 : 1 + static_cast<float>((i - 2) / 2);
        const float x = 170 * col, y = 34 * row;
        float vx = x + 96;
        // The first two stats have an icon instead of a name, so label[0] and label[1] stay null
        // and must not be used.
        if (i < 2) {
            addChild(L::image(i == 0 ? "ui_gongji01_tubiao" : "ui_shengming01_tubiao", x + 4, y + 2, 28, 28));
            vx = x + 36;
        } else {
            label[i] =
                L::text(x, y, 94, 30, 20, 0xFFFFFF, engine::HAlign::Left, i < names.size() ? names[i] : "");
            addChild(label[i]);
            owner.registerField(stat + "Name", label[i]);
        }
        value[i] = L::text(vx, y, 50, 30, 20, 0xFFFFFF, engine::HAlign::Left);
        sign[i] = L::text(vx + 46, y, 14, 30, 20, 0x00FF00, engine::HAlign::Left);
        change[i] = L::text(vx + 58, y, 40, 30, 20, 0x00FF00, engine::HAlign::Left);
        for (const auto& t : {value[i], sign[i], change[i]}) addChild(t);
        // Registering on the owner makes the fields reachable there by stat name, although they
        // are children of this panel.
        owner.registerField(stat, value[i]);
        owner.registerField("add" + stat, sign[i]);
        owner.registerField("add" + stat + "Value", change[i]);
    }
}

void EquipStatPanel::showValues(const std::array<std::int32_t, 10>& values) {
    for (std::size_t i = 0; i < 10; ++i) {
        value[i]->setText(std::to_string(values[i]));
        sign[i]->setText("");
        change[i]->setText("");
    }
}

// Both arrays must use the same stat order, since entry i of each lands on the same line. A change
// of 0 is still shown, as "+" and "0".
void EquipStatPanel::showChanges(const std::array<std::int32_t, 10>& values,
                                 const std::array<std::int32_t, 10>& changes) {
    for (std::size_t i = 0; i < 10; ++i) {
        value[i]->setText(std::to_string(values[i]));
        sign[i]->setText("+");
        change[i]->setText(std::to_string(changes[i]));
    }
}

void EquipStatPanel::clear() {
    for (std::size_t i = 0; i < 10; ++i) {
        value[i]->setText("");
        sign[i]->setText("");
        change[i]->setText("");
    }
}

// The order is fixed by hand and has to match Val::MAGICBALL, which the hero version reads by
// index; a swapped pair would put an item's bonus beside the wrong hero stat.
EquipStatPanel::Stats EquipStatPanel::statsOf(const game::data::Goods& g) {
    return {g.attack, g.hp,   g.defend,         g.puncture, g.hit,
            g.dodge,  g.crit, g.critPercentage, g.anitCrit, g.toughness};
}

EquipStatPanel::Stats EquipStatPanel::statsOf(const game::data::HeroData& hero) {
    Stats s{};
    for (std::size_t i = 0; i < 10; ++i) s[i] = hero.stat(game::data::Val::MAGICBALL[i]);
    return s;
}

}  // namespace game::view::widget
