/*
 * Shows the first-recharge gift from its table and runs one button by the state the server
 * reports. show asks for that state and draws the gift; onState stores the answer in isReceive,
 * and onRecharge reads it to choose between claiming and opening the recharge page. When that page
 * closes, the state is asked for again, so the button catches up with a recharge. Both requests
 * put up the loader, and their reply handlers take it down.
 */
#include "client/game/view/activity/ActivityDlg.h"

#include <algorithm>

#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/common/Res.h"
#include "client/game/data/FirstPay.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/net/data/c/CFirstPayPrize.h"
#include "client/game/net/data/c/CFirstPayStart.h"
#include "client/game/net/data/s/SFirstPayPrize.h"
#include "client/game/net/data/s/SFirstPayStart.h"
#include "client/game/view/city/TownScreens.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/core/Log.h"

namespace game::view::activity {

using viewBase::WidgetLayout;

// Codes 0 to 3 map to tip keys. From 127 up the result is finished text, the error wording
// followed by the number, so 130 ends in "130". The remaining codes, such as 4 or -1, give an
// empty string, for which onPrize shows no tip.
std::string ActivityDlg::claimTip(int code) {
    switch (code) {
        case 0:
            return "signRewardSucceed";
        case 1:
            return "notReceive";
        case 2:
            return "useReceive";
        case 3:
            return "packFulls";
        default:
            return code >= 127 ? com::langue::Langue::getLangue("codeError") + std::to_string(code)
                               : std::string();
    }
}

void ActivityDlg::init() {
    setName("ActivityDlg");
    isVisible = true;
    _closeButton = btn_close;
    Recharge->setText(getLangue("Recharge"));
}

void ActivityDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                       const Callback& okFunction, const Callback& cancelFunction) {
    ActivityDlgBase::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

void ActivityDlg::addListenerHandler() {
    ActivityDlgBase::addListenerHandler();
    addViewListener(Recharge, engine::Event::TRIGGERED, delegate(&ActivityDlg::onRecharge));
    addServerListener(net::data::s::SFirstPayStart::CMD, delegate(&ActivityDlg::onState));
    addServerListener(net::data::s::SFirstPayPrize::CMD, delegate(&ActivityDlg::onPrize));
}

void ActivityDlg::show() {
    // The gift is drawn from local tables, so it need not wait for the reply; only the button
    // depends on it.
    requestState();
    drawGift();
}

void ActivityDlg::requestState() {
    com::utils::ShowLoader::add();
    sendMessage<net::data::c::CFirstPayStart>();
}

void ActivityDlg::drawGift() {
    auto rows = game::data::FirstPay::hash.values();
    // The order decides the meaning: the row with the lowest id is drawn as the hero card, the
    // others as boxed items.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    // A box shows only once a gift fills it: an empty frame reads as a missing picture.
    for (const auto& b : box) b->setVisible(false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (i == 0) {
            auto hero = game::data::HeroData::hero.getValue(row->heroType);
            if (!hero) {
                engine::log::warn("[ActivityDlg] first-recharge hero " + std::to_string(row->heroType) +
                                  " is not in the hero table");
                continue;
            }
            // Created on the first draw and kept; a later draw only updates its hero.
            if (!heroCar) {
                heroCar = com::view::Clickable::create<heroHall::render::HeroCardShow>();
                heroCar->setName("heroCar");
                heroCar->setPosition(CARD_X, CARD_Y);
                addChild(heroCar);
            }
            // A copy: other screens show the hero with the quality of its table row.
            auto gift = hero->cloneAs<game::data::HeroData>();
            gift->quality = row->quality;
            heroCar->updata(gift);
            continue;
        }
        // Ids 2 to 9 fill slots 0 to 7, so id 5 goes to slot 3. Any other id would index outside
        // that range, and an id below 2 would even wrap to a huge unsigned number.
        if (row->id < 2 || row->id > 9) {
            engine::log::warn("[ActivityDlg] first-recharge row " + std::to_string(row->id) + " has no box");
            continue;
        }
        const std::size_t slot = static_cast<std::size_t>(row->id - 2);
        std::string picture, frame = "ui_daojukuang01", title;
        // The tids 1 and 2 are tested before the goods table: their pictures are fixed and their
        // titles come from the language texts. The size check keeps props[2] from being read out
        // of a shorter list.
        if (row->tid == 1) {
            picture = "ui_tubiao_jinbi_da";
            const auto props = com::langue::Langue::getLans("props");
            title = props.size() > 2 ? props[2] : std::string();
        } else if (row->tid == 2) {
            picture = "ui_tubiao_zuanshi_da";
            title = getLangue("diamond");
        } else if (auto item = game::data::Goods::goods.getValue(row->tid)) {
            picture = item->picture;
            // A quality below 1 is raised to 1, so 0 gives "ui_daojukuang01" and 4 gives
            // "ui_daojukuang04".
            frame = "ui_daojukuang0" + std::to_string(std::max(1, item->quality));
            title = item->name;
        } else {
            engine::log::warn("[ActivityDlg] first-recharge item " + std::to_string(row->tid) +
                              " is unknown");
            continue;
        }
        auto& b = box[slot];
        b->setTexture(viewBase::LayoutKit::texture(frame));
        b->setVisible(true);
        auto image = WidgetLayout::image(picture, b->x() + 4, b->y() + 4, 90, 90);
        image->setTouchable(false);
        // Inserting at the box's own index pushes the box one place up, so the picture lies
        // directly beneath its frame. Being untouchable, it takes no touches itself.
        addChildAt(image, getChildIndex(b.get()));
        name[slot]->setText(title);
        values[slot]->setText("x " + std::to_string(row->num));
    }
}

void ActivityDlg::dispose() {
    // A second call stops here, so the base class is not disposed twice.
    if (isDisposed()) return;
    if (heroCar) heroCar->removeFromParent(true);
    heroCar.reset();
    ActivityDlgBase::dispose();
}

void ActivityDlg::onRecharge(engine::Event&) {
    // Nothing is sent on this path, so it leaves before the loader goes up.
    if (!isReceive) {
        // A recharge made there makes the gift claimable: the state is asked again when it closes.
        if (auto vip = city::TownScreens::open("VipDlg", false, 1))
            addViewListener(vip, engine::Event::REMOVED_FROM_STAGE, delegate(&ActivityDlg::onRechargeClosed));
        return;
    }
    com::utils::ShowLoader::add();
    sendMessage<net::data::c::CFirstPayPrize>();
}

void ActivityDlg::onRechargeClosed(engine::Event& event) {
    // A removal event can also come from an object inside the page; only the removal of the page
    // itself counts.
    if (event.target() != event.currentTarget()) return;
    // The listener serves one closing. Each opening adds its own, and one left behind could ask
    // for the state more than once.
    removeViewListener(event.currentTarget(), engine::Event::REMOVED_FROM_STAGE,
                       delegate(&ActivityDlg::onRechargeClosed));
    requestState();
}

void ActivityDlg::onState(engine::Event& event) {
    const auto* m = event.dataAs<std::shared_ptr<com::net::DataBase>>();
    auto reply = m ? std::dynamic_pointer_cast<net::data::s::SFirstPayStart>(*m) : nullptr;
    if (reply) {
        const int code = reply->code;
        // Both codes put the button in claim mode and differ only in its label. After code 2 a
        // press still sends a claim, and the server's answer decides the tip.
        if (code == 0 || code == 2) {
            isReceive = true;
            Recharge->setText(getLangue(code == 0 ? "okUse" : "signRewardReceived"));
        } else if (code == 1) {
            isReceive = false;
            Recharge->setText(getLangue("Recharge"));
        } else {
            // An unknown code leaves isReceive and the button's label at their last values.
            engine::log::warn("[ActivityDlg] unknown first-recharge state " + std::to_string(code));
            addTips(getLangue("codeError") + "," + std::to_string(code));
        }
    }
    // Reached for every outcome, including a message of another type, so the loader put up by
    // requestState doesn't stay.
    com::utils::ShowLoader::remove();
}

void ActivityDlg::onPrize(engine::Event& event) {
    const auto* m = event.dataAs<std::shared_ptr<com::net::DataBase>>();
    auto reply = m ? std::dynamic_pointer_cast<net::data::s::SFirstPayPrize>(*m) : nullptr;
    if (reply) {
        const std::string tip = claimTip(reply->code);
        // Empty stands for a code without a message of its own.
        if (!tip.empty()) addTips(tip);
    }
    com::utils::ShowLoader::remove();
}

}  // namespace game::view::activity
