/*
 * Lays out ten stat rows once in the constructor and afterwards changes just their texts and marks
 * in show(). Both loops follow the order of Val::MAGICBALL, so the gains passed to show() must use
 * that order too. The fields are children of this sprite but are registered by name with the owner
 * view.
 */
#include "client/game/view/heroHall/render/HeroStatRows.h"

#include "client/com/langue/Langue.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/Val.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::heroHall::render {

using L = viewBase::WidgetLayout;

HeroStatRows::HeroStatRows(com::view::Clickable& owner, int firstMark) {
    bgImage = {L::scale9("ui_dicengying02_jiemian", 0, 0, 380, 36),
               L::scale9("ui_dicengying02_jiemian", 0, 40, 380, 36),
               L::scale9("ui_dicengying02_jiemian", 0, 80, 380, 150)};
    for (std::size_t i = 0; i < bgImage.size(); ++i) {
        bgImage[i]->setAlpha(0.5f);
        addChild(bgImage[i]);
        owner.registerField("bgImage" + std::to_string(i), bgImage[i]);
    }
    const auto labels = com::langue::Langue::getLans("ENCHANTING_TYPE");
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string stat(game::data::Val::MAGICBALL[i]);
        float x = 0, y = 0;
        if (i < 2) {
            y = 4 + 40.f * static_cast<float>(i);
            addChild(L::image(i == 0 ? "ui_gongji01_tubiao" : "ui_shengming01_tubiao", 10, y, 28, 28));
            x = 44;
        } else {
            // Two columns of four: defend, hit, crit, anitCrit; then puncture, dodge, critPercentage,
            // toughness.
            const std::size_t k = i - 2;
            const float col = static_cast<float>(k % 2);
            y = 86 + 36.f * static_cast<float>(k / 2);
            x = 182 * col;
            // Labels exist from stat 2 on; the first two rows have an icon instead, so label[0]
            // and label[1] stay null. A missing language entry gives an empty label.
            label[i] = L::text(x + 4, y, 96, 30, 20, 0xFFFFFF, engine::HAlign::Left,
                               i < labels.size() ? labels[i] : "");
            addChild(label[i]);
            owner.registerField(stat, label[i]);
            x += 100;
        }
        // The gain of the right column ends at the row backs' right edge.
        value[i] = L::text(x, y, 46, 30, 20, 0xFFFFFF, engine::HAlign::Left);
        mark[i] = L::text(x + 44, y, 16, 30, 20, 0x00FF00, engine::HAlign::Left, "+");
        gain[i] = L::text(x + 58, y, 40, 30, 20, 0x00FF00, engine::HAlign::Left);
        addChild(value[i]);
        addChild(mark[i]);
        addChild(gain[i]);
        owner.registerField(stat + "Value", value[i]);
        owner.registerField(stat + "AddValue", gain[i]);
        // The marks are numbered from firstMark: with 10, stat 0 gets add_10 and stat 9 gets
        // add_19.
        owner.registerField("add_" + std::to_string(firstMark + static_cast<int>(i)), mark[i]);
    }
}

void HeroStatRows::show(const game::data::HeroData& hero,
                        const std::optional<std::array<std::int32_t, 10>>& gains) {
    for (std::size_t i = 0; i < 10; ++i) {
        value[i]->setText(
            std::to_string(static_cast<std::uint32_t>(hero.stat(game::data::Val::MAGICBALL[i]))));
        // Without gains the text is emptied and the mark hidden, so nothing remains from the hero
        // shown before.
        gain[i]->setText(gains ? std::to_string(static_cast<std::uint32_t>((*gains)[i])) : "");
        mark[i]->setVisible(gains.has_value());
    }
}

}  // namespace game::view::heroHall::render
