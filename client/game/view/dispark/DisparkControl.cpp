/*
 * Answers whether a function is unlocked and shows the player what has newly opened. decide
 * combines the row's server status with stage and hero level, and isOpenHandler adds the tip on
 * screen. check walks the rows of one type, puts markers on registered anchors and queues a popup
 * line for each newly met function; removeDisparkHandler later takes the marker off, sets status 2
 * and reports it. The rows in DisparkData::hash are the shared state, so a status change is seen
 * by all of these steps.
 */
#include "client/game/view/dispark/DisparkControl.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/data/DisparkData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CSetfunData.h"
#include "client/game/view/dispark/DisparkDialog.h"
#include "client/game/view/dispark/DisparkRender.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::dispark {

using data::DisparkData;

namespace {

// Replaces just the first star, so nested calls fill several in order: "* and *" with 12, then 30,
// becomes "12 and 30". Text without a star comes back unchanged.
std::string fillStar(std::string text, std::uint32_t value) {
    if (auto p = text.find('*'); p != std::string::npos) text.replace(p, 1, std::to_string(value));
    return text;
}

}  // namespace

std::shared_ptr<DisparkControl> DisparkControl::instance() {
    static auto one = std::make_shared<DisparkControl>();
    return one;
}

// tollgateID is the stage being played, so the cleared one is one less: at 13, a row asking for
// point 12 holds. A threshold of 0 means not required, and a row with neither threshold never
// holds here. The signed 64-bit values let a cleared stage of -1 compare correctly.
bool DisparkControl::conditionHolds(const DisparkData& row) {
    auto gm = managers::GameMgr::instance();
    const std::int64_t cleared = static_cast<std::int64_t>(gm->tollgateID) - 1;
    const std::int64_t top = managers::HeroDataMgr::instance()->getHerosMaxLv();
    const bool stage = row.point > 0 && row.point <= cleared;
    const bool level = row.level > 0 && row.level <= top;
    if (row.point > 0 && row.level > 0) return stage && level;
    if (row.point > 0) return stage;
    if (row.level > 0) return level;
    return false;
}

DisparkControl::Decision DisparkControl::decide(std::uint32_t id) {
    auto row = DisparkData::hash.getValue(static_cast<std::int32_t>(id));
    if (!row || (row->statue == 0 && row->point == 0 && row->level == 0)) {
        if (row && row->statue != 0) return {true, {}};
        return {false, com::langue::Langue::getLangue(CLOSED_TIP)};
    }
    // Status 1 or 2 opens the function whatever the present progress is, so a later drop in the
    // highest hero level does not lock it again.
    if (row->statue == 1 || row->statue == 2) return {true, {}};
    if (conditionHolds(*row)) return {true, {}};
    const auto tips = com::langue::Langue::getLans("Open_Dispark_Tips");
    // A language list that is too short gives an empty tip, which isOpenHandler does not show.
    auto tipAt = [&](std::size_t i) { return i < tips.size() ? tips[i] : std::string{}; };
    auto gm = managers::GameMgr::instance();
    // The thresholds are unsigned; clamping at 0 first keeps a negative value from turning into a
    // huge number that meets every threshold.
    const bool stageOk = row->point <= static_cast<std::uint32_t>(std::max(0, gm->tollgateID - 1));
    const bool levelOk = row->level <= static_cast<std::uint32_t>(
                                           std::max(0, managers::HeroDataMgr::instance()->getHerosMaxLv()));
    std::string tip;
    // The tip names only what is still lacking: both (tip 2, stage before level), the stage (tip
    // 0) or the level (tip 1). With point 10, level 20, tollgateID 11 and a best hero of level 15,
    // the stage is met and tip 1 shows 20.
    if (row->point > 0 && row->level > 0 && !stageOk && !levelOk)
        tip = fillStar(fillStar(tipAt(2), row->point), row->level);
    else if (row->point > 0 && !stageOk)
        tip = fillStar(tipAt(0), row->point);
    else
        tip = fillStar(tipAt(1), row->level);
    return {false, tip};
}

bool DisparkControl::isOpenHandler(std::uint32_t id) {
    const auto d = decide(id);
    if (!d.open && !d.tip.empty()) com::utils::RollTips::add(d.tip);
    return d.open;
}

// The order matters: removeDisparkHandler lets only the first anchor decide whether to report. An
// id without anchors gets no marker.
std::vector<DisparkControl::Anchor> DisparkControl::anchorsOf(std::uint32_t id) {
    switch (id) {
        case 1:
            return {{"equintment_table_1", -30, -5}, {"house_label_5", 5, -5}};
        case 2:
            return {{"btn_pic", -35, -5}};
        case 3:
            return {{"tavern_table_0", -30, -5}, {"house_label_3", 5, -5}};
        case 4:
            return {{"tavern_table_1", -30, -5}, {"house_label_3", 5, -5}};
        case 5:
            return {{"btn_xingyun", -35, -5}};
        case 6:
            return {{"btn_chat", -10, -10}};
        case 7:
            return {{"house_label_6", 5, -5}};
        case 8:
            return {{"house_label_8", 5, -5}};
        case 9:
            return {{"btn_mail", -50, -5}};
        case 10:
            return {{"tag_modle", 10, -10}};
        case 11:
            return {{"house_label_0", 5, -5}};
        case 12:
            return {{"hero_table_2", -30, -5}, {"house_label_7", 5, -5}};
        case 13:
            return {{"hero_table_3", -30, -5}, {"house_label_7", 5, -5}};
        case 14:
            return {{"magic_table_1", -30, -5}, {"house_label_2", 5, -5}};
        case 17:
            return {{"equintment_table_2", -30, -5}, {"house_label_5", 5, -5}};
        case 18:
            return {{"magic_table_2", -30, -5}, {"house_label_2", 5, -5}};
        case 19:
            return {{"hero_table_4", -30, -5}, {"house_label_7", 5, -5}};
        case 21:
            return {{"tavern_table_2", -30, -5}, {"house_label_3", 5, -5}};
        default:
            return {};
    }
}

engine::Ptr<engine::Image> DisparkControl::getDisparkIcon(std::uint32_t type) const {
    if (type != 0) return nullptr;
    auto icon = std::make_shared<engine::Image>(viewBase::LayoutKit::texture(ICON_TEXTURE, 0xd83030ff));
    // The name is how mark and unmark find the icon again among the anchor's children.
    icon->setName(ICON_NAME);
    // The icon lies on top of a control and must not take the taps meant for it.
    icon->setTouchable(false);
    return icon;
}

void DisparkControl::mark(const Anchor& anchor) {
    auto it = dicDisplay.find(anchor.name);
    if (it == dicDisplay.end()) return;
    auto target = it->second.lock();
    // An anchor that already carries the icon is left alone, so repeated checks do not stack
    // markers.
    if (!target || target->isDisposed() || target->getChildByName(ICON_NAME)) return;
    auto icon = instance()->getDisparkIcon();
    // dx counts from the position flush with the right edge: a target 200 wide, an icon 40 wide
    // and dx -30 give x 130.
    icon->setPosition(target->width() - icon->width() + anchor.dx, anchor.dy);
    target->addChild(icon);
}

// True only when an icon was really removed, which removeDisparkHandler uses to tell a first visit
// from later ones.
bool DisparkControl::unmark(const std::string& anchor) {
    auto it = dicDisplay.find(anchor);
    if (it == dicDisplay.end()) return false;
    auto target = it->second.lock();
    if (!target) return false;
    auto icon = target->getChildByName(ICON_NAME);
    if (!icon) return false;
    icon->removeFromParent(true);
    return true;
}

void DisparkControl::addDisparkHandler(std::uint32_t id) {
    auto row = DisparkData::hash.getValue(static_cast<std::int32_t>(id));
    // An announced function whose condition no longer holds (its hero dismissed, say) gets no marker.
    if (!row || row->statue == 2 || !conditionHolds(*row)) return;
    for (const auto& a : anchorsOf(id)) mark(a);
}

void DisparkControl::removeDisparkHandler(std::uint32_t id) {
    const auto anchors = anchorsOf(id);
    if (anchors.empty()) return;
    // Status and report depend on a marker having been there, so calling this again sends nothing
    // more. Status 2 also keeps addDisparkHandler from putting the marker back.
    if (unmark(anchors[0].name)) {
        if (auto row = DisparkData::hash.getValue(static_cast<std::int32_t>(id))) row->statue = 2;
        report(id, 2);
    }
    if (anchors.size() > 1) unmark(anchors[1].name);
}

void DisparkControl::report(std::uint32_t id, std::uint32_t value) {
    auto m = std::make_shared<net::data::c::CSetfunData>();
    m->id = static_cast<std::uint8_t>(id);
    m->value = static_cast<std::uint8_t>(value);
    net::GameSocket::instance()->sendData(m);
    com::utils::ShowLoader::remove();
}

void DisparkControl::check(std::int32_t type) {
    std::vector<std::shared_ptr<DisparkData>> rows;
    for (const auto& key : DisparkData::hash.keys()) {
        auto row = DisparkData::hash.getValue(key);
        if (row && row->type == type) rows.push_back(row);
    }
    // Sorting by id makes the popup order independent of the order in which the table hands out
    // its keys.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    for (const auto& row : rows)
        if (row->statue != 2) addDisparkHandler(static_cast<std::uint32_t>(row->id));
    std::vector<engine::Ptr<DisparkRender>> lines;
    for (const auto& row : rows) {
        if (row->statue != 0 || !conditionHolds(*row)) continue;
        const auto id = static_cast<std::uint32_t>(row->id);
        // The callback is stored in the row itself, so it captures the id; capturing the shared
        // row would make the row keep itself alive.
        row->callBack = [id] { instance()->addDisparkHandler(id); };
        lines.push_back(DisparkRender::make(row));
    }
    // With nothing new, no dialog opens and the earlier disparkList stays as it was.
    if (lines.empty()) return;
    disparkList = std::move(lines);
    com::dialog::DialogMgr::instance()->open<DisparkDialog>({}, {}, {}, "translucence", 0, 0.5);
}

void DisparkControl::changeStatues(const std::vector<std::pair<int, int>>& list) {
    // An empty push clears every state and the popup queue.
    if (list.empty()) {
        disparkList.clear();
        for (const auto& key : DisparkData::hash.keys())
            if (auto row = DisparkData::hash.getValue(key)) row->statue = 0;
        return;
    }
    // Ids without a row are skipped, and rows not listed keep their status. Markers are not
    // touched here; they follow at the next check.
    for (const auto& [id, value] : list)
        if (auto row = DisparkData::hash.getValue(id)) row->statue = static_cast<std::uint32_t>(value);
}

}  // namespace game::view::dispark
