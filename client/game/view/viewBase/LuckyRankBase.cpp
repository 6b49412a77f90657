/*
 * Builds the rankings dialog as two stacked boxes, each with headings above it and a sprite of
 * five rows over it. The rows belong to the sprites and not to the dialog, so moving or hiding
 * view_1 or view_2 acts on its five rows together. The headings and the two sprites are registered
 * by name, while the rows only carry names within their sprite.
 */
#include "client/game/view/viewBase/LuckyRankBase.h"

#include <string>

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

LuckyRankBase::LuckyRankBase() : Dialog(false) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    auto title = L::image("ui_caifubang_xiaotaitou_wenzi", 0, 10);
    title->setX((WIDTH - title->width()) / 2);
    addChild(title);
    addChild(L::scale9("ui_dicengying02_jiemian", 24, 100, 512, 185));
    addChild(L::scale9("ui_dicengying02_jiemian", 24, 325, 512, 186));
    // Three columns of 168 start at 28, 196 and 364 and end at 532.
    userNameTxt = L::text(28, 64, 168, 30, 22, 0xFFFF66, engine::HAlign::Center);
    starTxt = L::text(196, 64, 168, 30, 22, 0xFFFF66, engine::HAlign::Center);
    valueTxt = L::text(364, 64, 168, 30, 22, 0xFFFF66, engine::HAlign::Center);
    // The lower headings split at 168, as the columns of LastItemRenderBase do: the sprite's x of
    // 28 plus 168 gives 196, where the prize heading starts.
    nTxt = L::text(28, 292, 168, 30, 22, 0xFFFF66, engine::HAlign::Center);
    rewardTxt = L::text(196, 292, 336, 30, 22, 0xFFFF66, engine::HAlign::Center);
    // This line spans both lower headings, from 28 to 532, and shares their strip.
    nameListTxt = L::text(28, 288, 504, 30, 22, 0xFFFFFF, engine::HAlign::Center);
    for (const auto& t : {userNameTxt, starTxt, valueTxt, nTxt, rewardTxt, nameListTxt}) addChild(t);
    view_1 = std::make_shared<engine::Sprite>();
    view_1->setName("view_1");
    view_1->setPosition(28, 104);
    view_2 = std::make_shared<engine::Sprite>();
    view_2->setName("view_2");
    view_2->setPosition(28, 329);
    // The count has to match the size of both row arrays, bg and bg_.
    for (std::size_t i = 0; i < 5; ++i) {
        bg[i] = std::make_shared<luckyStar::RichItemRender>();
        bg[i]->setName("bg" + std::to_string(i + 1));
        // Rows start at y 1, 35, 69, 103 and 137 within view_1.
        bg[i]->setY(1 + 34.f * static_cast<float>(i));
        view_1->addChild(bg[i]);
        bg_[i] = std::make_shared<luckyStar::LastItemRender>();
        bg_[i]->setName("bg_" + std::to_string(i + 1));
        // The step of 31 leaves a gap of 1 between rows 30 high. The fifth starts at 125 and ends
        // at 329 + 125 + 30 = 484 in the dialog, inside the box that ends at 511.
        bg_[i]->setY(1 + 31.f * static_cast<float>(i));
        view_2->addChild(bg_[i]);
    }
    // The sprites are added after the boxes so that the rows are drawn over them.
    addChild(view_1);
    addChild(view_2);
    for (const auto& [name, object] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"userNameTxt", userNameTxt},
             {"starTxt", starTxt},
             {"valueTxt", valueTxt},
             {"nTxt", nTxt},
             {"rewardTxt", rewardTxt},
             {"nameListTxt", nameListTxt},
             {"view_1", view_1},
             {"view_2", view_2}})
        registerField(name, object);
}

}  // namespace game::view::viewBase
