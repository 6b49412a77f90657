/*
 * Runs a wheel of eight hero souls that the player can refresh or draw from, for coins, for
 * diamonds or all at once. A tap locks the four buttons, checks the cost and sends a request. The
 * replies reach onState() and onDraw(), which update TavernData and unlock the buttons, after a
 * successful draw only once the light has stopped. Souls and countdowns live in shared objects
 * outside the view, so show() can redraw them without asking the server while they are fresh.
 * Expired countdowns ask for the state by themselves, with a minimum time between such requests.
 */
#include "client/game/view/tavern/DestinyView.h"

#include <algorithm>

#include "client/com/dialog/Dialog.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Res.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/Goods.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/c/CGetherosoul.h"
#include "client/game/net/data/c/CHerosoul.h"
#include "client/game/net/message/Message.h"
#include "client/game/utils/ZRLogger.h"
#include "client/game/view/data/Data.h"
#include "client/game/view/tavern/DestinyCoinFlash.h"
#include "client/game/view/tavern/TavernReveal.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/anim/Juggler.h"

namespace game::view::tavern {

using com::langue::Langue;
using game::data::ConfigData;
using managers::GameMgr;

namespace {

// Far in the past, so that the first automatic request has no wait. It belongs to the process, not
// to a view, so the spacing holds when the view is opened again.
double lastAutoRequestMs = -1e18;
engine::Ptr<engine::DelayedCall> queuedRequest;

void sendState() {
    net::data::c::CHerosoul req;
    req.type = 0;
    net::message::Message::sendMessage(req);
}
}  // namespace

// Lists the slots the light visits and the pause after each. A count of 8 gives nine steps, slots
// 0 to 7 and 0 again, ending on count % 8; the first two pauses are FAST_GAP, the next six
// SLOW_GAP and the last 0. turn() follows the same order and gaps, so both have to change
// together.
std::vector<DestinyView::Step> DestinyView::lightRun(int count) {
    std::vector<Step> steps;
    if (count < 0) count = 0;
    for (int n = count, k = 0; n >= 0; --n, ++k)
        steps.push_back({k % 8, n == 0 ? 0 : (n - 1 > 5 ? FAST_GAP : SLOW_GAP)});
    return steps;
}

// Reads the codes of a draw reply. The state reply numbers its refusals differently: there 1
// stands for too few diamonds, here for too few coins. An empty string means that there is no tip
// to show.
std::string DestinyView::drawRefusalTip(int code) {
    switch (code) {
        case 1:
            return "notEnoughCoin";
        case 2:
            return "diamendNotEnough";
        case 4:
            return "Configuration_ERR";
        case 5:
            return "diamendNotEnough";
        case 6:
            return "clearPack";
        case 7:
            return "NOt_HAS_TIMES";
        case 8:
            return "NO_HAS_HERO";
        default:
            return "";
    }
}

// Checks a draw before it is sent and returns the tip's key, or an empty string when it may go
// ahead. Type 1 costs coins and is limited by leftTimes, type 2 costs herosoul_cq diamonds, and
// type 3 costs that price times hasSoul(): at 10 each and a hasSoul() of 6, 60 diamonds.
std::string DestinyView::drawRefusal(int drawType, const TavernData& state, int coin, int diamond) {
    const auto config = ConfigData::instance();
    if (state.hasSoul() == 0) return "NO_HAS_HERO";
    if (drawType == 1) {
        if (state.leftTimes == 0) return "NOt_HAS_TIMES";
        if (coin < config->herosoul_coin_count) return "notEnoughCoin";
    } else if (drawType == 2) {
        if (diamond < config->herosoul_cq) return "diamendNotEnough";
    } else if (drawType == 3) {
        if (diamond < config->herosoul_cq * state.hasSoul()) return "diamendNotEnough";
    }
    return "";
}

// Times come in milliseconds and the result is in seconds: 2000 ms since the last request take 2
// off RETRY_SECONDS, and a negative rest becomes 0.
double DestinyView::waitBeforeRequest(double nowMs, double lastMs) {
    const double wait = RETRY_SECONDS - (nowMs - lastMs) / 1000;
    return wait > 0 ? wait : 0;
}

// A direct request goes out at once and leaves the spacing untouched. An automatic one is dropped
// while another is still queued, and is queued itself when it comes too early; without a juggler
// to delay it, it is sent right away.
void DestinyView::requestState(bool automatic) {
    const double now = data::Data::clockNow();
    if (!automatic) {
        sendState();
        return;
    }
    if (queuedRequest && !queuedRequest->isComplete()) return;
    const double wait = waitBeforeRequest(now, lastAutoRequestMs);
    if (wait > 0 && com::view::ViewRuntime::hasJuggler()) {
        queuedRequest = com::view::ViewRuntime::juggler().delayCall([] { requestState(true); }, wait);
        return;
    }
    lastAutoRequestMs = now;
    sendState();
}

void DestinyView::init() {
    setName("DestinyView");
    // The callback captures nothing, so it can stay in the shared countdown after this view is
    // disposed.
    DestinyCoinFlash::instance()->onTimeout = [] { requestState(true); };
}

void DestinyView::addListenerHandler() {
    for (const engine::Ptr<engine::DisplayObject>& b :
         {std::static_pointer_cast<engine::DisplayObject>(fushBtn),
          std::static_pointer_cast<engine::DisplayObject>(buyBtn0_Scale9Button),
          std::static_pointer_cast<engine::DisplayObject>(buyBtn1_Scale9Button),
          std::static_pointer_cast<engine::DisplayObject>(buyBtn2_Scale9Button)})
        addViewListener(b, engine::Event::TRIGGERED, delegate(&DestinyView::onTap));
    addServerListener(net::data::s::SHerosoul::CMD, delegate(&DestinyView::onState));
    addServerListener(net::data::s::SGetherosoul::CMD, delegate(&DestinyView::onDraw));
}

void DestinyView::show() {
    const auto captions = Langue::getLans("jg_desz_moneytype");
    auto caption = [&](std::size_t i) { return i < captions.size() ? captions[i] : std::string(); };
    buyBtn0_Scale9Button->setText(caption(0));
    buyBtn1_Scale9Button->setText(caption(1));
    buyBtn2_Scale9Button->setText(caption(2));
    fushTimeTitle->setText(caption(3));
    const auto config = ConfigData::instance();
    auto state = TavernData::instance();
    buyNum_0->setText(std::to_string(config->herosoul_cq * state->hasSoul()));
    buyNum_1->setText(std::to_string(config->herosoul_cq));
    buyNum_2->setText(std::to_string(config->herosoul_coin_count));
    for (int i = 0; i < 8; ++i) lightOf(i)->setVisible(false);
    auto flash = DestinyCoinFlash::instance();
    // The stored souls are used only while both countdowns still run; otherwise the state is
    // requested and onState() does the drawing.
    if (state->fushData2->time() <= 0 || flash->isTimeout()) {
        requestState(false);
    } else {
        state->fushData2->startTime();
        showRefreshCountdown();
        updata();
    }
    flash->resume(coinFushTime);
}

void DestinyView::showRefreshCountdown() {
    auto record = TavernData::instance()->fushData2;
    record->cdTime(fushTime, nullptr, 1);
    // This runs on show and again after a successful state reply, so the earlier listener goes
    // first, or one expiry would be handled twice.
    timeEnd_.disconnect();
    if (record->time() <= 0) return;
    // The record is not owned by the view, so its listener holds the view weakly and does nothing
    // once it is gone or disposed.
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    timeEnd_ = record->onTimeEnd.addOnce([weak] {
        auto self = std::static_pointer_cast<DestinyView>(weak.lock());
        if (!self || self->isDisposed()) return;
        self->fushTime->setText("00:00:00");
        requestState(true);
    });
}

// Draws the portraits from the stored state. Type 0 marks a soul still on the wheel; an empty
// entry or another type hides the portrait. A slot's "missing" text is found by name and reused,
// and it is emptied first so that an old warning does not stay on a slot that can be drawn again.
void DestinyView::updata() {
    auto state = TavernData::instance();
    const auto& souls = state->heroSoulVector;
    for (std::size_t i = 0; i < souls.size() && i < 8; ++i) {
        const auto& soul = souls[i];
        auto img = portraitOf(static_cast<int>(i));
        auto slot = heroIcon[i];
        auto missing = std::dynamic_pointer_cast<engine::TextField>(slot->getChildByName("missing"));
        if (missing) missing->setText("");
        if (!soul || soul->type != 0) {
            img->setVisible(false);
            continue;
        }
        auto goods = game::data::Goods::goods.getValue(soul->id);
        auto hero = goods ? game::data::HeroData::hero.getValue(goods->type) : nullptr;
        if (!hero) {
            // The wheel names a soul the tables cannot draw: said on its slot.
            const std::string what = goods ? "hero " + std::to_string(goods->type)
                                           : "item " + std::to_string(static_cast<int>(soul->id));
            utils::ZRLogger::warn("soul wheel slot", static_cast<int>(i), "has no", what, "row");
            if (!missing) {
                missing = viewBase::WidgetLayout::text(0, SLOT / 2 - 14, SLOT, 28, 16, 0xFF4040,
                                                       engine::HAlign::Center);
                missing->setName("missing");
                slot->addChild(missing);
            }
            missing->setText(what + "?");
            img->setVisible(false);
            continue;
        }
        img->setTexture(viewBase::LayoutKit::texture(common::Res::getHeroIconTextures(hero->show)));
        img->setVisible(true);
    }
    buyNum_0->setText(std::to_string(ConfigData::instance()->herosoul_cq * state->hasSoul()));
    leftTmies->setText(std::to_string(state->leftTimes) + "/" +
                       std::to_string(ConfigData::instance()->herosoul_cq_times));
}

void DestinyView::enbledTouchable(bool on) {
    enabled_ = on;
    for (const engine::Ptr<engine::DisplayObject>& b :
         {std::static_pointer_cast<engine::DisplayObject>(fushBtn),
          std::static_pointer_cast<engine::DisplayObject>(buyBtn0_Scale9Button),
          std::static_pointer_cast<engine::DisplayObject>(buyBtn1_Scale9Button),
          std::static_pointer_cast<engine::DisplayObject>(buyBtn2_Scale9Button)})
        b->setTouchable(on);
}

void DestinyView::onTap(engine::Event& event) {
    // Locked before anything else, so that a second tap cannot send another request. A path that
    // sends nothing has to unlock the buttons again; after a request the reply handler does it.
    enbledTouchable(false);
    auto game = GameMgr::instance();
    auto state = TavernData::instance();
    const auto config = ConfigData::instance();
    if (event.currentTarget() == fushBtn.get()) {
        _type = 0;
        if (game->diamond < config->herosoul_refresh) {
            com::utils::RollTips::addLangue("diamendNotEnough");
            enbledTouchable(true);
            return;
        }
        TavernReveal::keepVisible(*this);
        std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
        auto back = [weak] {
            auto self = std::static_pointer_cast<DestinyView>(weak.lock());
            if (self && !self->isDisposed()) self->enbledTouchable(true);
        };
        auto dlg = game::dialog::ResignDlg::ask(
            game::dialog::ResignDlg::fillIn(Langue::getLangue("get_herosoul_tip"),
                                            std::to_string(config->herosoul_refresh)),
            [] {
                net::data::c::CHerosoul req;
                req.type = 1;
                net::message::Message::sendMessage(req);
            },
            back);
        // A tap on the confirmation's background closes it without either answer: the buttons come back.
        if (dlg) {
            std::weak_ptr<game::dialog::ResignDlg> asked = dlg;
            // The listener needs its own connection to disconnect itself, but that exists only
            // once addEventListener() has returned, so a shared holder is captured and filled
            // afterwards.
            auto once = std::make_shared<engine::Connection>();
            *once =
                dlg->addEventListener(engine::Event::REMOVED_FROM_STAGE, [back, asked, once](engine::Event&) {
                    auto keep = once;
                    keep->disconnect();
                    auto d = asked.lock();
                    if (d && d->onResign.numListeners() > 0) back();
                });
        }
        return;
    }
    // Buttons 0, 1 and 2 ask for draw types 1, 2 and 3: for coins, for diamonds, and the whole
    // wheel.
    int type = 0;
    if (event.currentTarget() == buyBtn0_Scale9Button.get()) type = 1;
    if (event.currentTarget() == buyBtn1_Scale9Button.get()) type = 2;
    if (event.currentTarget() == buyBtn2_Scale9Button.get()) type = 3;
    if (type == 0) {
        enbledTouchable(true);
        return;
    }
    getHerosoulCmd(type);
}

void DestinyView::getHerosoulCmd(int type) {
    auto game = GameMgr::instance();
    auto state = TavernData::instance();
    if (state->hasSoul() == 0) {
        addTips("NO_HAS_HERO");
        enbledTouchable(true);
        return;
    }
    // onDraw() reads _type to know which kind of draw the reply answers, so it is set before the
    // request goes out.
    _type = static_cast<std::uint32_t>(type);
    if (const auto tip = drawRefusal(type, *state, game->coin, game->diamond); !tip.empty()) {
        addTips(tip);
        enbledTouchable(true);
        return;
    }
    net::data::c::CGetherosoul req;
    req.type = type;
    net::message::Message::sendMessage(req);
}

void DestinyView::onState(engine::Event& event) {
    auto m = TavernReveal::replyOf<net::data::s::SHerosoul>(event);
    if (!m) return;
    // Keeps the view alive to the end of the handler, even if a call in it releases the last other
    // reference.
    auto hold = shared_from_this();
    const int code = m->code;
    if (code == 0) {
        auto state = TavernData::instance();
        std::vector<TavernData::Soul> souls(m->herosoul.begin(), m->herosoul.end());
        // Portrait slots go by index, so the souls are put in order of pos. Empty entries count as
        // pos 0, and equal positions keep the reply's order.
        std::stable_sort(souls.begin(), souls.end(),
                         [](const TavernData::Soul& a, const TavernData::Soul& b) {
                             return (a ? static_cast<int>(a->pos) : 0) < (b ? static_cast<int>(b->pos) : 0);
                         });
        state->heroSoulVector = std::move(souls);
        // A countdown of zero or less would ask again at once, and again on that answer.
        state->fushData2->setTime(refreshSeconds(m->time));
        state->leftTimes = m->lefttimes;
        state->fushData2->startTime();
        state->fushData2->isSend = true;
        updata();
        enbledTouchable(true);
        showRefreshCountdown();
        DestinyCoinFlash::instance()->play(coinFushTime, m->coin_time);
    } else {
        if (code == 1) addTips("diamendNotEnough");
        if (code == 2) addTips("Configuration_ERR");
        // Unknown codes too: the buttons must not stay dead.
        enbledTouchable(true);
    }
    TavernReveal::replyHandled(net::data::s::SHerosoul::CMD);
}

// Stores the result and starts the light. Types 1 and 2 look for the soul at the replied pos that
// is still on the wheel; without one, getIndex_ stays -1 and the run ends with a tip instead of a
// flash. Type 3 marks all souls as drawn. The portraits are not redrawn here: updata() waits until
// the light has stopped, so the result does not show early.
void DestinyView::onDraw(engine::Event& event) {
    auto m = TavernReveal::replyOf<net::data::s::SGetherosoul>(event);
    if (!m) return;
    auto hold = shared_from_this();
    getIndex_ = -1;
    const int code = m->code;
    if (code == 0) {
        auto state = TavernData::instance();
        if (_type == 1 || _type == 2) {
            if (_type == 1) {
                state->leftTimes = m->num;
                leftTmies->setText(std::to_string(state->leftTimes) + "/" +
                                   std::to_string(ConfigData::instance()->herosoul_cq_times));
            }
            auto& souls = state->heroSoulVector;
            for (std::size_t i = 0; i < souls.size(); ++i)
                if (souls[i] && souls[i]->pos == m->pos && souls[i]->type == 0) {
                    souls[i]->type = 1;
                    getIndex_ = static_cast<int>(i);
                    break;
                }
            debug("soul drawn", static_cast<int>(m->pos), static_cast<int>(m->id), getIndex_ + 1);
        } else if (_type == 3) {
            for (auto& s : state->heroSoulVector)
                if (s) s->type = 1;
        }
        index = 0;
        lit_ = -1;
        turn(runCount(static_cast<int>(_type), getIndex_));
    } else {
        if (const auto tip = drawRefusalTip(code); !tip.empty()) addTips(tip);
        // Codes without a tip give the buttons back as well.
        enbledTouchable(true);
    }
    TavernReveal::replyHandled(net::data::s::SGetherosoul::CMD);
}

// Lights one slot and schedules the next until n reaches 0. From index 0, turn(2) lights slots 0,
// 1 and 2 and ends on 2. The delayed calls use `this`, so they are kept in pending_ for dispose()
// to cancel.
void DestinyView::turn(int n) {
    playSound("xingyunxin");
    if (lit_ >= 0) lightOf(lit_)->setVisible(false);
    lit_ = index % 8;
    lightOf(lit_)->setVisible(true);
    ++index;
    if (n <= 0) {
        onCompeleTime(lit_);
        return;
    }
    pending_.push_back(delayCall([this, n] { turn(n - 1); }, n - 1 > 5 ? FAST_GAP : SLOW_GAP));
}

// Ends the run in one of three ways: all eight lights flash for a full draw, the last one flashes
// for a soul won, or it goes out with a tip. After a flash, redrawing and unlocking wait for
// SETTLE; without one they happen at once.
void DestinyView::onCompeleTime(int lastSlot) {
    pending_.clear();
    auto settle = [this] {
        enbledTouchable(true);
        updata();
    };
    if (_type == 3) {
        for (int i = 0; i < 8; ++i) {
            lightOf(i)->setVisible(true);
            tweenTo(i);
        }
        pending_.push_back(delayCall(settle, SETTLE));
    } else if (getIndex_ >= 0) {
        tweenTo(lastSlot);
        pending_.push_back(delayCall(settle, SETTLE));
    } else {
        lightOf(lastSlot)->setVisible(false);
        addTips("NOt_Get_SOUL");
        settle();
    }
}

void DestinyView::tweenTo(int slot) {
    auto light = lightOf(slot);
    const float w = light->width(), h = light->height();
    engine::TweenOptions o;
    // Growing by a quarter while moving back by an eighth of the size keeps the light centred: 80
    // wide becomes 100 and starts 10 further left.
    o.properties = {
        {"scaleX", 1.25f}, {"scaleY", 1.25f}, {"x", LIGHT_REST - 0.125f * w}, {"y", LIGHT_REST - 0.125f * h}};
    std::weak_ptr<engine::Image> weak = light;
    o.onComplete = [weak] {
        if (auto l = weak.lock()) {
            l->setScale(1);
            l->setPosition(LIGHT_REST, LIGHT_REST);
            l->setVisible(false);
        }
    };
    tween(light, 0.2, o);
}

void DestinyView::dispose() {
    if (isDisposed()) return;
    // The refresh record and the coin countdown live on after the view, so its listener, its
    // binding and the running count are ended here, along with the light's delayed calls, which
    // would otherwise run on a disposed view.
    timeEnd_.disconnect();
    for (auto& p : pending_)
        if (p) p->cancel();
    pending_.clear();
    TavernData::instance()->fushData2->unbind();
    _type = 0;
    DestinyCoinFlash::instance()->stop();
    DestinyViewBase::dispose();
}

}  // namespace game::view::tavern
