/*
 * Runs the lucky wheel dialog: prize cells, star count, pool figure, the spin and its reveal.
 * Opening either requests the wheel's state or redraws it from StarData, which keeps the state
 * between openings. A press on run sends the request and locks the button; the reply fixes the
 * winning position, LightRun turns it into timed steps, and turn() moves the light until the
 * closing step calls showReward(). Replies enter through handleNotification(), and the lock is
 * lifted by a refusal or by the reveal. The delayed steps and the money signal refer to the
 * dialog, so both are released when it is disposed.
 */
#include "client/game/view/luckyStar/LuckyDlg.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/IconData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/c/CLuckInitInfo.h"
#include "client/game/net/data/c/CLuck_start.h"
#include "client/game/net/data/s/SGet_game_luck.h"
#include "client/game/net/data/s/SLuckInitInfo.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/luckyStar/LuckyRankDlg.h"
#include "client/game/view/luckyStar/StarData.h"
#include "client/game/view/magicShop/view/OrbReveal.h"
#include "client/game/view/viewBase/OrbShopLayout.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Stage.h"

namespace game::view::luckyStar {

using L = viewBase::WidgetLayout;
using com::langue::Langue;
namespace s = net::data::s;

void LuckyDlg::init() {
    // getLans can give an empty list, so the first entry is tested before use.
    const auto parts = Langue::getLans("start");
    runCaption->setText(parts.empty() ? std::string() : parts[0]);
    rankScale9Button->setText(Langue::getLangue("Luck_Rich_List"));
    diamond->setText(Langue::getLangue("buyDiamond"));
    text_rebateDes->setText(Langue::getLangue("luck_Rebate_Description"));
    bgImage->setAlpha(0.5f);
    // The number is centred on the middle of text_diamand and ignores touches, so it does not
    // catch input meant for what lies beneath.
    pool = game::base::NumberDisplay::create(*manager::AssetMgr::instance(), "ui_paihangshuzi_", 26,
                                             game::base::NumberDisplay::CENTER);
    pool->setPosition(text_diamand->x() + text_diamand->width() / 2, text_diamand->y());
    pool->setTouchable(false);
    addChild(pool);
    _closeButton = closeBtn;
}

void LuckyDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(run, engine::Event::TRIGGERED, delegate(&LuckyDlg::onRun));
    addViewListener(but_lucky, engine::Event::TRIGGERED, delegate(&LuckyDlg::onBuy));
    addViewListener(rankScale9Button, engine::Event::TRIGGERED, delegate(&LuckyDlg::onRank));
}

// Looks through the direct children of each stage layer by name, so this dialog needs no reference
// to the bar. With no stage it does nothing.
void LuckyDlg::setMoneyBar(bool visible) {
    auto* stage = com::view::ViewRuntime::stage();
    if (!stage) return;
    // The global layer is the stage child that holds the town's money bar.
    for (int i = 0; i < stage->numChildren(); ++i)
        if (auto layer = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(stage->getChildAt(i)))
            if (auto bar = layer->getChildByName("moneyBar")) bar->setVisible(visible);
}

void LuckyDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                    const Callback& okFunction, const Callback& cancelFunction) {
    setMoneyBar(false);
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
    turnMC->setVisible(false);
    auto record = StarData::instance();
    // The first opening hides the icons and waits under the loader until SLuckInitInfo arrives;
    // once isSend is set, later openings draw from the record without a request.
    if (!record->isSend) {
        for (const auto& i : icon) i->setVisible(false);
        sendMessage<net::data::c::CLuckInitInfo>();
        com::utils::ShowLoader::add();
    } else {
        fill(record->values);
        drawStars();
    }
    // The signal belongs to GameMgr and can outlast the dialog, so the callback locks a weak
    // pointer before it touches any member.
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    money_ = managers::GameMgr::instance()->onUpateMoney.add([self, this] {
        if (self.lock()) drawStars();
    });
}

void LuckyDlg::close() {
    money_.disconnect();
    setMoneyBar(true);
    Dialog::close();
}

void LuckyDlg::dispose() {
    money_.disconnect();
    // Also when the dialog is removed with the others, without its close.
    if (!isDisposed()) setMoneyBar(true);
    // The steps queued by a spin capture a bare this; left in the juggler they would call turn()
    // on a destroyed dialog.
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().removeDelayedCalls(this);
    Dialog::dispose();
}

std::vector<std::string> LuckyDlg::listNotificationName() {
    return {std::to_string(s::SLuckInitInfo::CMD), std::to_string(s::SLuck_start::CMD),
            std::to_string(s::SGet_game_luck::CMD)};
}

// The count comes from GameMgr, which is also what onRun() tests, so the display and the test
// agree.
void LuckyDlg::drawStars() {
    star->setText(std::to_string(managers::GameMgr::instance()->star));
}

// Draws the pool and the prize cells from the goods table. It runs again after each successful
// spin, because the diamond prize shows the new pool figure.
void LuckyDlg::fill(std::int32_t value) {
    const std::int32_t pool = value;
    this->pool->setNumber(pool);
    for (const auto& row : StarData::instance()->goodsList()) {
        // Positions count from 1 and the arrays from 0, so pos 1 fills slot 0; rows outside the
        // range would index past the arrays and are skipped.
        if (!row || row->pos < 1 || row->pos > TOTAL_COUNT) continue;
        const auto i = static_cast<std::size_t>(row->pos - 1);
        std::string picture, count, frame;
        // Type 3 is the diamond prize, whose amount is the pool and not the row's num. It sets no
        // frame, so the cell keeps the texture it has.
        if (row->type == 3) {
            picture = "ui_tubiao_zuanshi_da";
            count = "x " + std::to_string(pool);
        } else if (row->type == 5) {
            // For type 5 the hero's key is in type1; in the last branch type itself is the goods
            // key. An unknown key falls back to a stock picture.
            auto hero = game::data::HeroData::hero.getValue(row->type1);
            auto show = hero ? game::data::RoleShow::hash.getValue(hero->show) : nullptr;
            picture = show ? show->photo : std::string("ui_gongyong_100yingxiongkuang_kong");
            count = "x 1";
            frame = common::Res::getQualityHeroTextures(hero ? hero->quality : 1);
        } else {
            auto goods = game::data::Goods::goods.getValue(row->type);
            picture = goods ? goods->picture : std::string("ui_daojukuangdi");
            count = "x " + std::to_string(row->num);
            frame = common::Res::getQualityToolTextures(row->quality);
        }
        icon[i]->setTexture(L::texture(picture));
        icon[i]->setVisible(true);
        if (!frame.empty()) item[i]->setTexture(L::texture(frame));
        text[i]->setText(count);
    }
    // Made on the first fill and then reused. An empty sprite replaces an unavailable clip because
    // onRun() needs the object: its visibility tells whether a spin may start.
    if (!sparkle_) {
        if (com::view::ViewRuntime::createClip) sparkle_ = com::view::ViewRuntime::createClip("effect_011");
        if (!sparkle_) sparkle_ = std::make_shared<engine::Sprite>();
        sparkle_->setName("sparkle");
        sparkle_->setTouchable(false);
        sparkle_->setPosition(run->x() + run->width() / 2, run->y() + run->height() / 2);
        addChild(sparkle_);
    }
}

void LuckyDlg::handleNotification(com::mvc::INotification& note) {
    const auto& body = note.getBody();
    // Done for any of the three replies, including those that did not come from this dialog's own
    // request.
    com::utils::ShowLoader::remove();
    auto record = StarData::instance();
    if (auto m = net::message::Message::messageOf<s::SLuckInitInfo>(body)) {
        record->isSend = true;
        record->id = m->id;
        record->values = m->values;
        record->star = m->luck;
        fill(m->values);
        drawStars();
    } else if (auto m = net::message::Message::messageOf<s::SGet_game_luck>(body)) {
        record->star = m->luck;
        drawStars();
    } else if (auto m = net::message::Message::messageOf<s::SLuck_start>(body)) {
        switch (m->code) {
            case 0:
                spin_ = m;
                // Both spin_ and steps_ must be set before turn(0): the first reads the steps, the
                // reveal reads the position.
                steps_ = LightRun::steps(m->pos);
                record->values = m->diamond;
                fill(m->diamond);
                // Every step is timed from the reply, so that frame lengths do not add up over the run.
                turn(0);
                {
                    double at = 0;
                    // The loop starts at 1 because turn(0) has just run. For pos 1, step 1 is due
                    // at 0.1 s, step 15 at 1.5 s and the closing step 21 at 3.3 s.
                    for (std::size_t k = 1; k < steps_.size(); ++k) {
                        at += steps_[k].wait;
                        delayCall([this, k] { turn(static_cast<int>(k)); }, at);
                    }
                }
                // Returning here skips the unlocking below, so the button stays locked until
                // showReward().
                return;
            case 1:
                isVisible = true;
                com::dialog::DialogMgr::instance()->openByName("ZRFastBuyComponent", 3);
                addTips("NO_LUCK");
                break;
            case 3:
                addTips("packFulls");
                break;
            default:
                // Codes from 127 up are shown with their number; the other unlisted ones pass
                // without a tip but still unlock the wheel.
                if (m->code >= 127)
                    com::utils::RollTips::add(Langue::getLangue("codeError") + std::to_string(m->code));
                break;
        }
        // Any refusal leaves the wheel usable again: the stars or the bag may change while it is open.
        if (sparkle_) sparkle_->setVisible(true);
        run->setTouchable(true);
    }
}

void LuckyDlg::onRun(engine::Event&) {
    // Nothing can be sent before the first fill has made the sparkle, nor while a spin is running.
    if (!sparkle_ || !sparkle_->visible() || !run->touchable()) return;
    // With no stars the purchase dialog opens and the button stays usable, since no request goes
    // out.
    if (managers::GameMgr::instance()->star == 0) {
        com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
        com::dialog::DialogMgr::instance()->openByName("ZRFastBuyComponent", 3);
        addTips("NO_LUCK");
        return;
    }
    sendMessage<net::data::c::CLuck_start>();
    // Locked right after sending, so a second press cannot start another spin before the reply.
    sparkle_->setVisible(false);
    run->setTouchable(false);
}

void LuckyDlg::turn(int step) {
    if (step >= static_cast<int>(steps_.size())) return;
    const auto& now = steps_[static_cast<std::size_t>(step)];
    // The sound also plays on the closing step, which lights no cell and leaves the light on the
    // prize.
    playSound("xingyunxin", false, 0.75);
    if (now.cell < 0) {
        showReward();
        return;
    }
    lit_ = now.cell;
    const auto [x, y] = cellPosition(now.cell);
    turnMC->setPosition(x - 5, y - 5);
    turnMC->setVisible(true);
}

void LuckyDlg::showReward() {
    // Unlocking comes before the test of spin_, so the wheel becomes usable even when there is
    // nothing to reveal.
    if (sparkle_) sparkle_->setVisible(true);
    run->setTouchable(true);
    isVisible = true;
    if (!spin_) return;
    game::data::IconData icon;
    bool found = false;
    for (const auto& row : StarData::instance()->goodsList()) {
        // The first row at the winning position is used. Its name and quality frame apply to all
        // types; picture, id and amount depend on the type.
        if (!row || row->pos != spin_->pos) continue;
        found = true;
        icon.Name = row->name;
        icon.QualityTrue = common::Res::getQualityToolTextures(row->quality);
        if (row->type == 5) {
            auto hero = game::data::HeroData::hero.getValue(row->type1);
            auto show = hero ? game::data::RoleShow::hash.getValue(hero->show) : nullptr;
            icon.IconType = icon.IconId = static_cast<std::uint32_t>(row->type1);
            icon.IconTrue = show ? show->photo : std::string();
            icon.Num = "x 1";
        } else if (row->type == 3) {
            icon.IconType = icon.IconId = 3;
            icon.IconTrue = "ui_tubiao_zuanshi_da";
            // Reads the pool figure stored when the spin's reply came in, which is the one the
            // cell shows.
            icon.Num = "x " + std::to_string(StarData::instance()->values);
        } else {
            auto goods = game::data::Goods::goods.getValue(row->type);
            icon.IconType = icon.IconId = static_cast<std::uint32_t>(row->type);
            icon.IconTrue = goods ? goods->picture : std::string();
            icon.Num = "x " + std::to_string(row->num);
        }
        break;
    }
    // A position without a row in the table reveals nothing but the effect.
    magicShop::view::OrbReveal::open(found ? std::vector{icon} : std::vector<game::data::IconData>{},
                                     "cheers");
}

void LuckyDlg::onBuy(engine::Event&) {
    isVisible = true;
    com::dialog::DialogMgr::instance()->openByName("ZRFastBuyComponent", 3);
}

void LuckyDlg::onRank(engine::Event&) {
    isVisible = true;
    com::dialog::DialogMgr::instance()->open<LuckyRankDlg>();
}

}  // namespace game::view::luckyStar
