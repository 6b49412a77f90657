#include "client/game/view/viewBase/RuleViewBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"

namespace game::view::viewBase {

RuleViewBase::RuleViewBase() {
    setName("RuleView");
    setPosition(190, 84);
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
    field(text_rankAwards_diamond, "text_rankAwards_diamond", 470, 46, 100, 30, 0xffffff);
    addChild(LayoutKit::image("ui_rongyuzhi_01_tubiao", 570, 44));
    field(text_rankAwards_powe, "text_rankAwards_powe", 620, 46, 100, 30, 0xffffff);
    field(text_rules, "text_rules", 10, 100, 700, 150, 0xffffff);
    field(text_reward, "text_reward", 10, 260, 700, 170, 0xffffff);
}

}  // namespace game::view::viewBase
