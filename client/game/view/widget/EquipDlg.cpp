/*
 * Shows the item worn in one slot and offers four actions on it. The EquipSlot passed to open
 * supplies item and hero, which are kept for onButton, the single handler behind all four buttons.
 * Taking off sends a message and closes the dialog, while the other actions open a further dialog
 * on top.
 */
#include "client/game/view/widget/EquipDlg.h"

#include <map>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipBallBarRendler.h"
#include "client/game/view/widget/EquipSlot.h"
#include "client/game/view/widget/EquipStatPanel.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

EquipDlg::EquipDlg() = default;

void EquipDlg::init() {
    setName("EquipDlg");
    enableTween = true;
    clickBackroundClose(0.1f);
    // The socket bar is created here and filled in open, so init has to run before open reaches an
    // item.
    ballBar = com::view::Clickable::create<EquipBallBarRendler>();
    ballBar->setPosition(140, 84);
    addChild(ballBar);
}

void EquipDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                    const Callback& okFunction, const Callback& cancelFunction) {
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    // Any other parameter type leaves item_ and hero_ unchanged; if they were never set, the panel
    // is not filled and onButton does nothing.
    if (const auto* slot = std::any_cast<EquipSlot>(&parameter)) {
        item_ = slot->wid;
        hero_ = slot->hero;
    }
    const auto smithy = com::langue::Langue::getLans("blacksmith");
    replace_Scale9Button->setText(getLangue("noreplceNull"));
    // The captions are the first two entries of the "blacksmith" text list; a shorter list gives
    // blank captions instead of an out-of-range read.
    strengthen_Scale9Button->setText(!smithy.empty() ? smithy[0] : "");
    embed_Scale9Button->setText(smithy.size() > 1 ? smithy[1] : "");
    fall_Scale9Button->setText(getLangue("get"));
    if (item_) {
        nameTxt->setText(item_->name);
        icon->setTexture(L::texture(item_->picture));
        quality->setTexture(L::texture(common::Res::getQualityToolTextures(item_->quality)));
        stats->showValues(EquipStatPanel::statsOf(*item_));
        ballBar->updata(*item_);
    }
    setToCenter();
}

void EquipDlg::addListenerHandler() {
    for (const auto& b :
         {replace_Scale9Button, strengthen_Scale9Button, embed_Scale9Button, fall_Scale9Button})
        addViewListener(b, engine::Event::TRIGGERED, delegate(&EquipDlg::onButton));
}

void EquipDlg::onButton(engine::Event& e) {
    if (!item_ || !hero_) return;
    auto dialogs = com::dialog::DialogMgr::instance();
    // The buttons are told apart by object identity, so each one handled here must also be
    // registered in addListenerHandler.
    auto* target = e.currentTarget();
    if (target == replace_Scale9Button.get()) {
        // Item id 0 empties the seat; BagEquipDlg sends a positive id through the same call.
        net::message::EquipMessage::sendReplaceEquip(item_->seat, hero_, 0);
        close();
    } else if (target == strengthen_Scale9Button.get() || target == embed_Scale9Button.get()) {
        const bool strengthen = target == strengthen_Scale9Button.get();
        // Strengthening and mounting are unlocked separately, so each asks with its own number;
        // when the answer is no, the smithy is not opened.
        if (!dispark::DisparkControl::instance()->isOpenHandler(strengthen ? 1 : 17)) return;
        // One dialog serves both actions: tab 0 for strengthening, tab 1 for mounting, with the
        // worn item as its data.
        dialogs->openByName("BlacksmithDialog",
                            std::map<std::string, std::any>{{"tab", strengthen ? 0 : 1}, {"data", item_}});
    } else if (target == fall_Scale9Button.get()) {
        // The guide is given the hero's level and the item's sort, the same keys that BagEquipDlg
        // passes.
        dialogs->openByName(
            "GetBestEquipDlg",
            std::map<std::string, std::any>{
                {"data", getLangue("get_goods")}, {"level", hero_->level}, {"type", item_->sort}});
    }
}

}  // namespace game::view::widget
