/*
 * Turns a recruit's result into a reward icon and shows it. The order of calls matters:
 * soulsIfOwned is read before the recruit request, its number goes to recruited once the player's
 * data has been updated, and the icon that comes back goes to show. No state is held between those
 * steps, so the caller carries the number itself. The remaining helpers serve the panels around
 * that flow: texts, the popups and the busy indicator.
 */
#include "client/game/view/tavern/TavernReveal.h"

#include <algorithm>
#include <any>
#include <map>
#include <vector>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/message/Message.h"

namespace game::view::tavern {

std::shared_ptr<game::data::IconData> TavernReveal::heroIcon(const game::data::HeroData& hero, int quality,
                                                             int level) {
    auto icon = std::make_shared<game::data::IconData>();
    icon->QualityTrue = common::Res::getQualityHeroTextures(quality);
    // A hero with no RoleShow entry still gets an icon, with IconTrue left as IconData sets it.
    if (auto show = game::data::RoleShow::hash.getValue(hero.show)) icon->IconTrue = show->photo;
    icon->Num = "Lv " + std::to_string(level);
    icon->IconType = static_cast<std::uint32_t>(hero.type);
    icon->IconId = static_cast<std::uint32_t>(hero.type);
    icon->Name = hero.name;
    icon->hunModel = false;
    return icon;
}

std::shared_ptr<game::data::IconData> TavernReveal::soulIcon(const game::data::HeroData& hero, int count) {
    // The level passed here never shows, because Num is replaced on the next line.
    auto icon = heroIcon(hero, hero.quality, 1);
    icon->Num = "x " + std::to_string(count);
    icon->hunModel = true;
    // The soul item's goods id is the hero type itself; with no such item the hero's own name
    // stays.
    if (auto soul = game::data::Goods::goods.getValue(hero.type)) icon->Name = soul->name;
    return icon;
}

std::int32_t TavernReveal::soulsIfOwned(std::int32_t heroType) {
    bool owned = false;
    managers::HeroDataMgr::instance()->hash.eachValue([&](const managers::HeroDataMgr::Hero& h) {
        if (h && h->type == heroType) owned = true;
    });
    // 0 means the hero is owned with no souls left, so "not owned" needs a value no pile can have.
    return owned ? game::data::WidgetData::pileByType(heroType) : -1;
}

std::shared_ptr<game::data::IconData> TavernReveal::recruited(const game::data::HeroData& hero, int quality,
                                                              int level, std::int32_t soulsBefore) {
    if (soulsBefore < 0) return heroIcon(hero, quality, level);
    // The gain is the pile now minus the pile before: 30 before and 50 now give "x 20". Called
    // before the new pile has arrived it would give "x 0", and the clamp keeps a shrunken pile
    // from showing a negative count.
    return soulIcon(hero, std::max(0, game::data::WidgetData::pileByType(hero.type) - soulsBefore));
}

engine::Ptr<com::dialog::Dialog> TavernReveal::show(const std::shared_ptr<game::data::IconData>& icon,
                                                    const std::string& sound) {
    using com::dialog::DialogMgr;
    if (!icon) return nullptr;
    constexpr const char* reveal = "GetGoodsAwardEffectDia";
    // Null comes back on this path too, so a caller must test the result before using it as a
    // dialog.
    if (!DialogMgr::classByName(reveal)) {
        com::utils::RollTips::add(icon->Name);
        return nullptr;
    }
    DialogMgr::instance()->isVisibleDialogs(true);
    // std::any gives a value back only as its exact type, so the texts go in as std::string and
    // not as char pointers, and the list as a vector even for one icon.
    std::map<std::string, std::any> param{
        {"vector", std::vector<std::shared_ptr<game::data::IconData>>{icon}},
        {"effectName", std::string("effect_037")},
        {"effectSound", sound},
        {"effectFrame", 854}};
    return DialogMgr::instance()->openByName(reveal, param);
}

std::string TavernReveal::item(const std::string& key, int oneBased) {
    return com::langue::Langue::getLansItem(key, oneBased - 1);
}

void TavernReveal::keepVisible(const engine::DisplayObject& panel) {
    // The cast gives null when the direct parent is not a dialog, and the call then does nothing.
    if (auto* tavern = dynamic_cast<com::dialog::Dialog*>(panel.parent())) tavern->isVisible = true;
}

void TavernReveal::replyHandled(int command) {
    net::message::Message::dic_loader[command] = false;
    com::utils::ShowLoader::remove();
}

void TavernReveal::openSkills(const std::shared_ptr<game::data::HeroData>& hero) {
    using com::dialog::DialogMgr;
    if (hero && DialogMgr::classByName("HeroSkillDialog"))
        DialogMgr::instance()->openByName("HeroSkillDialog", hero);
}

}  // namespace game::view::tavern
