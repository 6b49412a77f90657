/*
 * Lays out the rules tab as a fixed page of text fields and icons. Every field passes through one
 * local helper that stores it in its member, displays it and registers it, so the three cannot
 * drift apart. The constructor sets positions and colours but no wording.
 */
#include "client/game/view/viewBase/RuleViewBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"

namespace game::view::viewBase {

RuleViewBase::RuleViewBase() {
    setName("RuleView");
    setPosition(190, 84);
    // The member is taken by reference because the helper fills it; until its call has run, the
    // pointer is null.
    auto field = [this](engine::Ptr<engine::TextField>& f, const char* name, float x, float y, float w,
                        float h, std::uint32_t color) {
        f = LayoutKit::text(x, y, w, h, 22, color, false);
        addChild(f);
        registerField(name, f);
    };
    addChild(LayoutKit::image("ui_iocn_qualifying1", 10, 10));
    field(text_highestRanking, "text_highestRanking", 110, 10, 160, 30, 0xffcc33);
    field(text_rank, "text_rank", 280, 10, 120, 30, 0xffffff);
    field(text_strongestKing, "text_strongestKing", 110, 46, 300, 30, 0xffffff);
    field(text_rankAwards, "text_rankAwards", 420, 10, 260, 30, 0xffcc33);
    addChild(LayoutKit::image("ui_zuanshi01_tubiao", 420, 44));
    // Each amount starts 50 to the right of its icon: 420 and 470 for the first pair, 570 and 620
    // for the second.
    field(text_rankAwards_diamond, "text_rankAwards_diamond", 470, 46, 100, 30, 0xffffff);
    addChild(LayoutKit::image("ui_rongyuzhi_01_tubiao", 570, 44));
    field(text_rankAwards_powe, "text_rankAwards_powe", 620, 46, 100, 30, 0xffffff);
    field(text_rules, "text_rules", 10, 96, 700, 30, 0xffcc33);
    // Numbered lines put the number at x = 10, 40 wide, and the text at 50, ending at 710. Lines
    // follow each other every 34 units, such as 130 and 164.
    field(text_rules_title_1, "text_rules_title_1", 10, 130, 40, 30, 0xffffff);
    field(text_rules_1, "text_rules_1", 50, 130, 660, 30, 0xffffff);
    field(text_rules_title_2, "text_rules_title_2", 10, 164, 40, 30, 0xffffff);
    field(text_rules_2, "text_rules_2", 50, 164, 660, 30, 0xffffff);
    field(text_reward, "text_reward", 10, 214, 700, 30, 0xffcc33);
    field(text_reward_title_1, "text_reward_title_1", 10, 248, 40, 30, 0xffffff);
    field(text_reward_1, "text_reward_1", 50, 248, 660, 30, 0xffffff);
    field(text_reward_title_2, "text_reward_title_2", 10, 282, 40, 30, 0xffffff);
    // Two lines high; its first line stands level with its number.
    field(text_reward_2, "text_reward_2", 50, 282, 660, 60, 0xffffff);
    // These settings must follow the field call that creates the object. Top alignment matters
    // because the box is 60 high while its number's box is 30.
    text_reward_2->setMultiline(true);
    text_reward_2->setVAlign(engine::VAlign::Top);
    // The double-height text above ends at 282 + 60 = 342, so this line starts at 346 and not at
    // the usual step, 316. Changing that height means moving this pair too.
    field(text_reward_title_3, "text_reward_title_3", 10, 346, 40, 30, 0xffffff);
    field(text_reward_3, "text_reward_3", 50, 346, 660, 30, 0xffffff);
}

}  // namespace game::view::viewBase
