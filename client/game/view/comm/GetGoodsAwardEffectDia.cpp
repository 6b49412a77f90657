#include "client/game/view/comm/GetGoodsAwardEffectDia.h"

#include <map>
#include <string>

#include <algorithm>

#include "client/game/base/BaseIcon.h"
#include "client/game/common/Constants.h"
#include "client/game/data/IconData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/spriter/AnimationCreator.h"
#include "client/spriter/SpriterClip.h"
#include "engine/display/Quad.h"

namespace game::view::comm {

using common::Constants;

GetGoodsAwardEffectDia::GetGoodsAwardEffectDia() : Dialog(true) {}

void GetGoodsAwardEffectDia::init() {
    setName("GetGoodsAwardEffectDia");
    auto quad = std::make_shared<engine::Quad>(static_cast<float>(std::max(Constants::FullScreenWidth, 1)),
                                               static_cast<float>(std::max(Constants::FullScreenHeight, 1)));
    quad->setAlpha(0.01f);  // clear to the eye, but it takes the tap that closes the reveal
    addChild(quad);
    addClickDuz([this](com::view::Clickable&) {
        if (!isDisposed()) close();
    });
}

void GetGoodsAwardEffectDia::open(const engine::Ptr<engine::DisplayObjectContainer>& layer,
                                  const std::any& parameter, const Callback& okFunction,
                                  const Callback& cancelFunction) {
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    const AwardEffectParam fromMap = paramFromMap(parameter);
    const auto* p = std::any_cast<AwardEffectParam>(&parameter);
    if (!p) p = &fromMap;
    listGoods = p->vector;
    const engine::Point at = p->effectPoint.value_or(engine::Point{
        static_cast<float>(Constants::virtualWidth / 2), static_cast<float>(Constants::virtualHeight / 2)});
    if (!p->effectName.empty())
        clip_ = spriter::AnimationCreator::instance()->create(p->effectName, manager::AssetMgr::instance());
    if (!p->effectSound.empty()) playSound(p->effectSound);
    if (!clip_) {
        showIcons();
        return;
    }
    clip_->setPosition(at.x, at.y);
    clip_->setTouchable(false);
    addChild(clip_);
    clip_->play(p->effectName);
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    try {
        clip_->addCallback(
            [self, this] {
                if (self.lock()) showIcons();
            },
            p->effectFrame);
    } catch (const std::exception&) {
        showIcons();  // a clip without that animation
    }
}

// Callers that name the reveal by its registered name pass a map of "vector", "effectName", "effectSound"
// and "effectFrame"; the list holds icon records directly or each in an any.
GetGoodsAwardEffectDia::AwardEffectParam GetGoodsAwardEffectDia::paramFromMap(const std::any& parameter) {
    AwardEffectParam out;
    const auto* m = std::any_cast<std::map<std::string, std::any>>(&parameter);
    if (!m) return out;
    const auto field = [m](const char* key) -> const std::any* {
        const auto it = m->find(key);
        return it == m->end() ? nullptr : &it->second;
    };
    using Icon = std::shared_ptr<game::data::IconData>;
    if (const auto* v = field("vector")) {
        if (const auto* icons = std::any_cast<std::vector<Icon>>(v)) out.vector = *icons;
        if (const auto* anys = std::any_cast<std::vector<std::any>>(v))
            for (const auto& a : *anys)
                if (const auto* icon = std::any_cast<Icon>(&a); icon && *icon) out.vector.push_back(*icon);
    }
    if (const auto* v = field("effectName"); v && v->type() == typeid(std::string))
        out.effectName = std::any_cast<std::string>(*v);
    if (const auto* v = field("effectSound"); v && v->type() == typeid(std::string))
        out.effectSound = std::any_cast<std::string>(*v);
    if (const auto* v = field("effectFrame"); v && v->type() == typeid(int))
        out.effectFrame = std::any_cast<int>(*v);
    return out;
}

void GetGoodsAwardEffectDia::showIcons() {
    if (shown_ || listGoods.empty()) return;
    shown_ = true;
    const int n = static_cast<int>(listGoods.size());
    const float X = static_cast<float>(Constants::virtualWidth + (n % 2 == 0 ? 50 : -50));
    std::vector<std::shared_ptr<game::data::IconData>> order;
    for (int i = 0; i < n; i += 2) order.push_back(listGoods[static_cast<std::size_t>(i)]);
    for (int i = 1; i < n; i += 2) order.push_back(listGoods[static_cast<std::size_t>(i)]);
    // The icons stand side by side, centred on the screen's middle.
    const float pitch = base::BaseIcon::SQUARE + 20;
    const float left = (X - pitch * static_cast<float>(n - 1) - base::BaseIcon::SQUARE) / 2;
    for (int i = 0; i < n; ++i) {
        auto icon = std::make_shared<base::BaseIcon>(order[static_cast<std::size_t>(i)]);
        icon->setPosition(static_cast<float>(static_cast<int>(left + pitch * static_cast<float>(i))),
                          static_cast<float>(static_cast<int>((Constants::virtualHeight - 100) / 2)));
        icon->setTouchable(false);  // a tap anywhere closes the reveal
        addChild(icon);
        icons.push_back(icon);
    }
}

void GetGoodsAwardEffectDia::dispose() {
    if (clip_) clip_->removeFromParent(true);
    clip_.reset();
    icons.clear();
    Dialog::dispose();
}

}  // namespace game::view::comm
