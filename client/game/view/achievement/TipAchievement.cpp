#include "client/game/view/achievement/TipAchievement.h"

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/data/Attain.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"

namespace game::view::achievement {

using viewBase::WidgetLayout;

std::shared_ptr<TipAchievement> TipAchievement::open(
    const std::shared_ptr<game::net::data::vo::AttainInfo>& entry) {
    auto* stage = com::view::ViewRuntime::stage();
    if (!stage || !entry) return nullptr;
    auto tip = std::make_shared<TipAchievement>();
    tip->setName("TipAchievement");
    const float w = 560, h = 110;
    tip->addChild(WidgetLayout::scale9("ui_danxiangkuangdi", 0, 0, w, h));
    auto strip = WidgetLayout::scale9("ui_dicengying02_jiemian", 110, 50, 330, 44);
    strip->setAlpha(0.5f);
    tip->addChild(strip);
    tip->addChild(WidgetLayout::image("ui_daojukuangdi", 452, 6, 98, 98));
    auto row = game::data::Attain::hash.getValue(entry->id);
    auto title =
        WidgetLayout::text(110, 8, 330, 36, 24, 0xFFE680, engine::HAlign::Center, row ? row->name : "");
    auto caption =
        WidgetLayout::text(110, 54, 330, 36, 18, 0xFFFFFF, engine::HAlign::Center, row ? row->caption : "");
    tip->addChild(title);
    tip->addChild(caption);
    if (row && row->goodsType != 5)
        tip->addChild(WidgetLayout::text(456, 72, 90, 28, 18, 0xFFFFFF, engine::HAlign::Left,
                                         "x " + std::to_string(row->values)));
    const float scale = static_cast<float>(game::common::Constants::scale);
    tip->setScale(scale);
    tip->setPosition((static_cast<float>(game::common::Constants::virtualWidth) - w) / 2 * scale,
                     (static_cast<float>(game::common::Constants::virtualHeight) - h) * scale);
    stage->addChild(tip);
    std::weak_ptr<TipAchievement> weak = tip;
    if (com::view::ViewRuntime::hasJuggler())
        com::view::ViewRuntime::juggler().delayCall(
            [weak] {
                if (auto t = weak.lock()) t->close();
            },
            SECONDS);
    tip->addEventListener(engine::Event::TOUCH, [weak](engine::Event& e) {
        auto t = weak.lock();
        auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
        if (t && touch && touch->getTouch(t.get(), engine::TouchPhase::Began)) t->close();
    });
    return tip;
}

void TipAchievement::close() {
    if (closed_) return;
    closed_ = true;
    AchievementData::pendingForWin.reset();
    removeFromParent();
}

}  // namespace game::view::achievement
