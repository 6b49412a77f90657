/*
 * Fills one page of VIP benefits from a level's data. onDataChanged() checks the list item, then
 * writes each text into a field found by name, mixing language entries with the level's numbers.
 * Rewards are looked up by index in the static lists of VipData.
 */
#include "client/game/view/vip/VipRender.h"

#include <algorithm>

#include "client/com/langue/Langue.h"
#include "client/game/data/VipData.h"

namespace game::view::vip {

using com::langue::Langue;

// The value is in tenths, and a whole number gets no decimal: 15 gives "1.5", 20 gives "2".
std::string VipRender::speedText(int fast) {
    std::string s = std::to_string(fast / 10);
    if (fast % 10 != 0) s += "." + std::to_string(std::abs(fast % 10));
    return s;
}

void VipRender::onDataChanged() {
    const auto* row = std::any_cast<std::shared_ptr<game::data::VipData>>(&data());
    if (!row || !*row) return;
    const auto& v = **row;
    // The name must belong to an existing field, as the pointer is used unchecked.
    auto set = [&](const char* name, const std::string& text) { fields_[name]->setText(text); };
    auto lan = [](const char* key) { return Langue::getLangue(key); };
    // An id outside the list passes a null entry to getRewardName() instead of reading past the
    // end. The daily prize is raised to at least 0 by its caller, so a negative one shows the
    // first entry.
    auto rewardText = [&](const std::vector<game::data::VipData::RewardList>& lists, int id) {
        const auto* list = id >= 0 && static_cast<std::size_t>(id) < lists.size() ? &lists[id] : nullptr;
        return game::data::VipData::getRewardName(
            list, [](std::string_view k) { return Langue::getLangue(std::string(k)); });
    };
    const std::string level = "Vip" + std::to_string(v.id);
    set("txt_vip", level + lan("VIP_Level_Privileges"));
    set("txt_vipLevel1", level);
    set("txt_des17", lan("VIP_Luxury"));
    set("txt_des2", lan("VIP_daSpree"));
    set("txt_best", rewardText(game::data::VipData::list_reward, v.reward));
    set("txt_vipLevel2", lan("vipday"));
    set("txt_day", rewardText(game::data::VipData::list_dayReward, std::max(0, v.dayPrize)));
    set("txt_des5", lan("VIP_Fighting_Up"));
    set("txt_speed", speedText(v.fast));
    set("txt_des6", lan("VIP_addSpeed"));
    set("txt_des7", lan("Chat_show_shortened"));
    set("txt_chat", std::to_string(v.chat));
    set("txt_des8", lan("VIP_Second"));
    set("txt_des10", lan("everyday"));
    const auto mercenary = Langue::getLans("Mercenary_Icon_Value");
    set("txt_des9", mercenary.empty() ? std::string() : mercenary.front());
    set("txt_des13", lan("tiredValue"));
    set("txt_tired", std::to_string(v.tired_buy));
    set("txt_des15", lan("VIP_Times"));
    set("txt_des14", lan("VIP_Arena_Challenge"));
    set("txt_jingji", std::to_string(v.jingji_buy));
    set("txt_des16", lan("VIP_Times"));
    // Comes last, so that it works on the final texts.
    flowLines();
}

}  // namespace game::view::vip
