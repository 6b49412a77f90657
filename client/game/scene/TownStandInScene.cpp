/*
 * Shows a plain panel with five rows of text about the server, the player and the heroes. init()
 * lays the panel once, while show() throws the rows away and reads the values again, so they are
 * as fresh as the last show(). Changes made while the scene stays open do not appear until then.
 */
#include "client/game/scene/TownStandInScene.h"

#include "client/game/common/Constants.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"

namespace game::scene {

using common::Constants;

void TownStandInScene::init() {
    setName("CityFace");  // the name of the town scene that replaces it
    // virtualWidth counts only once it is positive; before that the standard width sizes the
    // panel.
    const float w =
        static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : Constants::standardWidth);
    addChild(std::make_shared<engine::Quad>(w, static_cast<float>(Constants::standardHeight),
                                            engine::Color{0x20, 0x30, 0x28, 0xff}));
}

void TownStandInScene::show() {
    // Without this a second show() would stack its rows on the first ones and double the result of
    // lines().
    for (auto& t : texts_) t->removeFromParent(true);
    texts_.clear();
    auto gm = managers::GameMgr::instance();
    const std::vector<std::string> rows{
        "Town",
        "server " + Constants::SERVER_NAME + " (" + std::to_string(Constants::SID) + ")   player " +
            Constants::username + " #" + std::to_string(Constants::UID),
        "coin " + std::to_string(gm->coin) + "   diamond " + std::to_string(gm->diamond) + "   honour " +
            std::to_string(gm->honor) + "   lucky stars " + std::to_string(gm->star),
        "stamina " + std::to_string(gm->tired) + "   VIP " + std::to_string(gm->vip) + "   stage " +
            std::to_string(gm->tollgateID),
        "heroes " + std::to_string(managers::HeroDataMgr::instance()->hash.size()),
    };
    float y = 120;
    for (const auto& r : rows) {
        // texts_ is still empty for the first row only, which makes "Town" the large heading.
        auto t = view::viewBase::LayoutKit::text(40, y, 880, 40, texts_.empty() ? 32 : 22, 0xffffff, false);
        t->setText(r);
        addChild(t);
        texts_.push_back(t);
        // Checked after the push, so size 1 means the heading was just added: the rows sit at y
        // 120, 180, 220, 260 and 300.
        y += texts_.size() == 1 ? 60 : 40;
    }
}

std::vector<std::string> TownStandInScene::lines() const {
    std::vector<std::string> out;
    for (const auto& t : texts_) out.push_back(t->text());
    return out;
}

}  // namespace game::scene
