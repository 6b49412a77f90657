/*
 * Puts short messages on the stage as one shared floating tip. The static entry points differ in
 * how they obtain the text and whether the dialog rules run, but each one ends in showTip on the
 * single instance. showTip resets that instance and starts a chain of tweens on the view juggler:
 * rise, wait, fade, removal from the parent. Because the instance is shared, a later call restarts
 * the chain with its own text and colour.
 */
#include "client/com/utils/RollTips.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Assets.h"
#include "client/game/common/Constants.h"
#include "client/game/data/MainLineData.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Stage.h"

namespace com::utils {

using game::common::Constants;

RollTips::RollTips() : View(true) {}

void RollTips::init() {
    bg_ = game::common::Assets::getImage(game::common::Assets::Picture::RollTipsBG);
    addChild(bg_);
    engine::TextFormat format;
    format.font = "myFont";
    format.size = 32;
    format.color = DEFAULT_COLOR;
    format.autoScale = true;
    text_ = engine::TextField::create(com::view::ViewRuntime::fonts(), 500, 68, "", format);
    addChild(text_);
    setTouchState(*this, false);
}

std::shared_ptr<RollTips> RollTips::instance() {
    if (!tips_) {
        tips_ = Clickable::create<RollTips>();
        tips_->setScale(static_cast<float>(Constants::scale));
    }
    return tips_;
}

std::shared_ptr<RollTips> RollTips::add(const std::string& info, std::uint32_t color) {
    if (!info.empty()) {
        // Until the language table is initialised both texts stay blank, which turns the dialog
        // rules off but still lets the tip show.
        const std::string diamond =
            com::langue::Langue::isInited() ? com::langue::Langue::getLangue("diamendNotEnough") : "";
        const std::string coin =
            com::langue::Langue::isInited() ? com::langue::Langue::getLangue("notEnoughCoin") : "";
        // The blank checks matter: find("") succeeds at 0, so an untranslated coin text would open
        // the dialog for every message. The diamond text must match entirely, while the coin text
        // may appear anywhere in the message.
        if (!diamond.empty() && info == diamond)
            com::dialog::DialogMgr::instance()->openByName("VipDlg", 1);
        else if (!coin.empty() && info.find(coin) != std::string::npos)
            com::dialog::DialogMgr::instance()->openByName("ZRFastBuyComponent", 1);
    }
    auto tip = instance();
    tip->showTip(info, color);
    return tip;
}

std::shared_ptr<RollTips> RollTips::addLangue(const std::string& info, std::uint32_t color) {
    const std::string text = com::langue::Langue::getLangue(info);
    return add(text.empty() ? info : text, color);
}

std::shared_ptr<RollTips> RollTips::showTips(const std::string& info, std::uint32_t color) {
    auto tip = instance();
    tip->showTip(com::langue::Langue::getLangue(info), color);
    return tip;
}

// When getPoint gives null for the id, the star becomes "[]". The result goes through add, so the
// dialog rules apply to it too.
std::shared_ptr<RollTips> RollTips::addNoOpenInfo(int id) {
    std::string text = com::langue::Langue::getLangue("NoPvp");
    const auto star = text.find('*');
    if (star != std::string::npos) {
        auto point = game::data::MainLineData::getPoint(id);
        text.replace(star, 1, "[" + (point ? point->pointName : std::string()) + "]");
    }
    return add(text);
}

void RollTips::showTip(const std::string& info, std::uint32_t color) {
    setAlpha(0);
    text_->setText(info);
    text_->setColor(color);
    bg_->setWidth(500);
    bg_->setHeight(68);
    const float w = width() * 1, h = height();
    setX(static_cast<float>((Constants::FullScreenWidth - w) / 2));
    setY(static_cast<float>((Constants::FullScreenHeight - h) / 2));
    auto& juggler = com::view::ViewRuntime::juggler();
    // Drops the rise or fade of the previous tip; left running, an old fade would take the new
    // message off the stage early.
    juggler.removeTweens(this);
    auto self = std::static_pointer_cast<RollTips>(shared_from_this());
    engine::TweenOptions rise;
    rise.properties = {{"y", y() - distance}, {"alpha", 1.0f}};
    // The callbacks hold a bare this, which stays valid because the static tips_ keeps the
    // instance alive. In full the tip lasts 0.2 + 1.5 + 0.3 = 2.0 on the juggler's clock.
    rise.onComplete = [this] {
        engine::TweenOptions fade;
        fade.properties = {{"alpha", 0.0f}};
        fade.delay = delayTime;
        fade.onComplete = [this] { removeFromParent(); };
        com::view::ViewRuntime::juggler().tween(std::static_pointer_cast<RollTips>(shared_from_this()), 0.3,
                                                fade);
    };
    juggler.tween(self, 0.2, rise);
    if (auto* stage = com::view::ViewRuntime::stage()) {
        // A tip still on the stage is only moved to the last child index, so it is drawn in front.
        if (parent() == stage)
            stage->setChildIndex(this, stage->numChildren() - 1);
        else
            stage->addChild(self);
    }
}

}  // namespace com::utils
