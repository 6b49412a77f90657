/*
 * Presents the gift for reaching a stage, sends the claim and plays the reward. fill() reads the
 * gift row of the current stage, sets the texts and the button, and collects the prizes in
 * reveal_. onClaim() sends the request, and the reply reaches onAnswer() through the function
 * registered under GET_TOLLGATE_GIFT. onAnswer() passes the collected prizes to the award dialog
 * and schedules afterChest(), which fills the view again.
 */
#include "client/game/scene/ZRGiftTollgateComponent.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Res.h"
#include "client/game/data/IconData.h"
#include "client/game/data/TableCells.h"
#include "client/game/data/ZRTollgateGIftData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRTollgateInfoManager.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CGet_tollgatePrize.h"
#include "client/game/net/data/s/SGet_tollgatePrize.h"
#include "client/game/net/message/Message.h"
#include "client/spriter/AnimationCreator.h"

namespace game::scene {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::ZRTollgateInfoManager;

void ZRGiftTollgateComponent::init() {
    setName("ZRGiftTollgateComponent");
    enableTween = true;
    fill();
    setToCenter();
    clickBackroundClose(0.1f);
}

void ZRGiftTollgateComponent::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(getGift_Scale9Button, engine::Event::TRIGGERED,
                    delegate(&ZRGiftTollgateComponent::onClaim));
    ZRFunctionManager::registerFunction(ZRGlobalDef::GET_TOLLGATE_GIFT,
                                        {this, &ZRGiftTollgateComponent::onAnswer});
}

void ZRGiftTollgateComponent::dispose() {
    // The registration holds a plain this, so it must be taken back with the same key and method
    // before the object goes, or a later reply would call into a dead dialog.
    ZRFunctionManager::removeFunction(ZRGlobalDef::GET_TOLLGATE_GIFT,
                                      {this, &ZRGiftTollgateComponent::onAnswer});
    ZRUIGitTollgateBase::dispose();
}

void ZRGiftTollgateComponent::fill() {
    using com::langue::Langue;
    auto manager = ZRTollgateInfoManager::instance();
    txt_cu_progress->setText(Langue::getLangue("tollgatePrompt"));
    // Starts all three from zero, so a gift with fewer than three prizes leaves no old count in
    // the unused slots.
    for (auto& t : {txt_0, txt_1, txt_2}) t->setText("x 0");
    const bool can = manager->isGetGift();
    getGift_Scale9Button->setText(Langue::getLangue(can ? "okUse" : "notUse"));
    getGift_Scale9Button->setEnabled(can);
    getGift_Scale9Button->setTouchable(can);
    auto row = data::ZRTollgateGIftData::getTollgateGift(manager->current_TollgateID());
    if (!row) return;
    // The stage number less one is shown against the required id2: stage 6 with id2 5 reads "5/5",
    // and onClaim() lets it pass since 6 > 5. Stage 5 reads "4/5" and is held back.
    txt_tolltage_num->setText(std::to_string(managers::GameMgr::instance()->tollgateID - 1) + "/" +
                              std::to_string(row->id2));
    reveal_.clear();
    engine::Ptr<engine::Image> icons[] = {icon_0, icon_1, icon_2};
    engine::Ptr<engine::TextField> texts[] = {txt_0, txt_1, txt_2};
    std::size_t slot = 0;
    for (const auto& prize : row->prize) {
        // An entry needs both kind and count; a shorter one is skipped without using up a slot.
        if (prize.size() < 2) continue;
        const int kind = data::TableCells::at(prize, 0), count = data::TableCells::at(prize, 1);
        // The view has three slots, but later prizes still go on to reveal_ and so to the award
        // dialog.
        if (slot < 3) {
            if (auto tex = common::Res::instance()->getCommTexture(kind)) icons[slot]->setTexture(tex);
            texts[slot]->setText("x " + std::to_string(count));
        }
        ++slot;
        auto icon = std::make_shared<data::IconData>();
        icon->QualityTrue = common::Res::getQualityToolTextures(0);
        icon->Num = "x " + std::to_string(count);
        switch (kind) {
            case TYPE_COIN:
                icon->IconId = 1, icon->IconType = 1, icon->IconTrue = common::Res::getCommTextures(10),
                icon->Name = Langue::getLangue("buyMoney");
                break;
            case TYPE_DIAMOND:
                icon->IconId = 2, icon->IconType = 2, icon->IconTrue = common::Res::getCommTextures(11),
                icon->Name = Langue::getLangue("buyDiamond");
                break;
            case TYPE_STAR:
                icon->IconId = 3, icon->IconType = 3, icon->IconTrue = common::Res::getCommTextures(12),
                icon->Name = Langue::getLangue("buyLucky");
                break;
            case TYPE_TRIED:
                icon->IconId = 7, icon->IconType = 0, icon->IconTrue = common::Res::getCommTextures(13),
                icon->Name = Langue::getLangue("buyFatigue");
                break;
            case TYPE_HORN: {
                const auto names = Langue::getLans("ChatButtonName");
                icon->IconId = 8, icon->IconType = 8, icon->IconTrue = common::Res::getCommTextures(8);
                // Takes the third name, or an empty one when the list is shorter, rather than
                // reading past its end.
                icon->Name = names.size() > 2 ? names[2] : std::string{};
                break;
            }
            default:
                // This continues the loop over the prizes, not the switch: an unknown kind keeps
                // its slot on the view but never enters reveal_.
                continue;
        }
        reveal_.push_back(icon);
    }
}

void ZRGiftTollgateComponent::onClaim(engine::Event&) {
    auto row =
        data::ZRTollgateGIftData::getTollgateGift(ZRTollgateInfoManager::instance()->current_TollgateID());
    // Checks the row and the stage again at the moment of the click, so no request leaves for a
    // stage not yet passed.
    if (!row || managers::GameMgr::instance()->tollgateID <= row->id2) return;
    net::GameSocket::instance()->sendData(net::data::c::CGet_tollgatePrize{});
}

void ZRGiftTollgateComponent::onAnswer(const std::vector<std::any>& args) {
    if (args.empty()) return;
    auto m = net::message::Message::messageOf<net::data::s::SGet_tollgatePrize>(args[0]);
    // A reply of another type or with a code other than 0 changes nothing: no animation, no dialog
    // and no refill.
    if (!m || m->code != 0) return;
    // Keeps the prizes just won apart from reveal_, which the delayed fill() clears and builds
    // anew with fresh icon objects.
    const auto claimed = reveal_;
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    if (auto clip =
            spriter::AnimationCreator::instance()->create("effect_baoxiangshanguang", nullptr, true)) {
        clip->play("effect_baoxiangshanguang");
        clip->setName("giftAminition");
        clip->setPosition(getGift_Scale9Button->x() + getGift_Scale9Button->width() / 2,
                          getGift_Scale9Button->y() + getGift_Scale9Button->height() / 2);
        addChild(clip);
        // Adding the button after the clip puts it in front, so the animation plays behind it.
        addChild(getGift_Scale9Button);
    }
    // The refill follows the chest's first half second on the frame clock, whether or not the clip's
    // animation data is there to call back.
    delayCall(
        [self, this] {
            // The weak pointer skips the refill if the dialog was destroyed within the half
            // second.
            if (self.lock()) afterChest();
        },
        0.5);
    auto dialogs = com::dialog::DialogMgr::instance();
    dialogs->isVisibleDialogs(true);
    std::vector<std::any> vector;
    // Each element goes in as a shared pointer to IconData, so a reader of "vector" has to cast to
    // exactly that type.
    for (const auto& icon : claimed) vector.emplace_back(icon);
    std::map<std::string, std::any> record{{"vector", vector},
                                           {"effectName", std::string("effect_036")},
                                           {"effectSound", std::string("baoxiangkaiqihuode")},
                                           {"effectFrame", 299}};
    dialogs->openByName("GetGoodsAwardEffectDia", record);
}

void ZRGiftTollgateComponent::afterChest() {
    fill();
    // Finds the clip by the name given in onAnswer(); when no clip was created the lookup is empty
    // and only the refill happens.
    if (auto clip = getChildByName("giftAminition")) clip->removeFromParent(true);
}

}  // namespace game::scene
