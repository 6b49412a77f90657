/*
 * Builds and launches the floating number of an HP change. The static show is the entry: it picks
 * the colour from the sign of the text, records the event, puts a new label on the effect layer of
 * the current battle scene and only then calls init. That call lays out the digit images in a
 * holder sprite and passes the holder to the inherited rise, which handles the motion and the
 * removal.
 */
#include "client/game/fight/DropHPNumber.h"

#include <cstdio>

#include "client/game/base/NumberDisplay.h"
#include "client/game/fight/BattleTrace.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/scene/BattleScene.h"

namespace game::fight {

DropHPNumber::DropHPNumber(const std::string& power, Record command, std::uint32_t color)
    : power_(power), command_(std::move(command)), color_(color) {}

void DropHPNumber::init() {
    auto assets = game::manager::AssetMgr::instance();
    const std::string prefix = !power_.empty() && power_[0] == '-' ? "red" : "green";
    std::vector<engine::Ptr<engine::Texture>> textures;
    for (int i = 0; i < 10; ++i) textures.push_back(assets->getTexture(prefix + std::to_string(i)));
    textures.push_back(assets->getTexture("redSub"));
    textures.push_back(assets->getTexture("greenAdd"));
    auto number = std::make_shared<game::base::NumberDisplay>(textures);
    number->setNumber(power_);
    auto holder = std::make_shared<engine::Sprite>();
    holder->addChild(number);
    // Only the lowest bit is tested, so a state of 3 also gives 1.5, while 2 or a null record
    // gives 1.
    const float s = command_ && (command_->state & 1) ? 1.5f : 1.f;
    number->setScale(s);
    // The offset is half the size read after scaling, which centres the number on the holder's
    // origin, the point the holder grows from.
    number->setPosition(-number->width() / 2, -number->height() / 2);
    rise(holder, true);
}

void DropHPNumber::show(const std::string& power, const Record& command, int seat, float x, float y) {
    const std::uint32_t color = !power.empty() && power[0] == '-' ? RED : GREEN;
    char hex[8];
    // Six zero-padded digits and the terminator need 7 of the 8 bytes; GREEN comes out as
    // "00FF00".
    std::snprintf(hex, sizeof hex, "%06X", color);
    BattleTrace::event("label", seat, {{"text", power}, {"colour", hex}});
    auto label = std::make_shared<DropHPNumber>(power, command, color);
    if (auto scene = game::scene::BattleScene::current()) {
        scene->addEffect(label, x, y);
        label->init();
    }
}

}  // namespace game::fight
