/*
 * Builds the chapter maps in two passes and answers which page a stage belongs to. The first pass
 * stores each row by id; the second sorts the chapters, links them to their points and files them
 * under mainList or fbList. getPageById reads those two lists, so it depends on init having run.
 * Stage rewards are loaded separately and point to templates held by Goods.
 */
#include "client/game/data/MainLineData.h"

#include <algorithm>
#include "client/com/data/TableRows.h"
#include "client/game/data/Goods.h"
#include "client/game/data/TollgateData.h"
#include "engine/core/Error.h"

namespace game::data {

COM_DATA_FIELDS(MainLineData, com::data::Data, startIndex, chapterID, chapterName, pointID, pointName, scene,
                bgm, points_ico, boss_type, boss_id, boss_level, boss_seat, guide_equip, guide_strengthen,
                guide_quality, guide_gem, guide_gem_level, chapterIcon, pco_effect, mapcolor, guide_level)

namespace {
// Keeps empty pieces: "5," gives "5" and "", and an empty text gives one empty piece. On the last
// piece p is npos, and substr cuts the oversized length at the end of the text.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        auto p = s.find(sep, start);
        out.emplace_back(s.substr(start, p - start));
        if (p == std::string_view::npos) return out;
        start = p + 1;
    }
}
}  // namespace

void MainLineData::init(const engine::ByteArray& bytes) {
    com::data::TableRows::forEachSplit(
        bytes, table(), {"chapterScope", "points_point"},
        [](const com::data::TableRows::Row& obj, com::data::RowMemory& memory) {
            std::string scratch;
            if (obj.isNull("chapterScope")) {
                // The row is filled here only so that the error can name its id.
                auto row = memory.make<MainLineData>();
                obj.assign(*row);
                throw engine::Error("mainline row " + std::to_string(row->id) +
                                    ": column 'chapterScope' is missing");
            }
            // The pieces are copied into strings of their own, so scratch can be used again for
            // points_point.
            auto scope = split(obj.textOf("chapterScope", scratch), ',');
            // A chapter comes to hold points (chapterScope), which in its own memory would keep it forever.
            auto row = scope.size() >= 2 ? std::make_shared<MainLineData>() : memory.make<MainLineData>();
            obj.assign(*row);
            row->chapterScopeId = std::move(scope);
            if (!obj.isNull("points_point")) {
                std::string_view text = obj.textOf("points_point", scratch);
                if (text.empty())
                    throw engine::Error("mainline row " + std::to_string(row->id) +
                                        ": column 'points_point' is empty");
                // Without a comma x is the whole text and y is empty; "10,20,30" gives 10 and 20.
                const auto comma = text.find(',');
                const std::string_view x = text.substr(0, comma);
                const std::string_view y =
                    comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
                // Only the text up to a second comma is the second number.
                row->points_point.emplace(com::data::number::parse(x),
                                          com::data::number::parse(y.substr(0, y.find(','))));
            }
            return row;
        },
        [](std::shared_ptr<MainLineData> row) {
            // The id is copied first because the row is then moved into the map.
            const std::int32_t id = row->id;
            return points().put(id, std::move(row));
        });
    // Linking waits until the rows are all stored, since a chapter may come before its points in
    // the table.
    std::vector<std::shared_ptr<MainLineData>> chapters;
    for (const auto& [k, r] : points())
        if (r->isChapter()) chapters.push_back(r);
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const auto& a, const auto& b) { return a->chapterID < b->chapterID; });
    for (const auto& c : chapters) {
        // Both indexes exist because isChapter requires at least two pieces.
        std::int32_t first = com::data::Cell(c->chapterScopeId[0]).toInt();
        std::int32_t last = com::data::Cell(c->chapterScopeId[1]).toInt();
        // A chapter lists every id of its range: refuse ranges no map could show.
        if (last - static_cast<std::int64_t>(first) > 100000)
            throw engine::Error("mainline chapter " + std::to_string(c->id) + ": point range " +
                                c->chapterScopeId[0] + "," + c->chapterScopeId[1] + " is too large");
        c->startIndex = first;
        c->chapterScope.clear();
        // The 64-bit counter can step past the largest 32-bit id without overflowing. A range of
        // 37 to 40 gives four entries; a last id below the first gives none.
        for (std::int64_t i = first; i <= last; ++i) {
            auto point = points().getValue(static_cast<std::int32_t>(i));
            // A chapter among the points of a chapter would hold itself through its pages.
            if (point && point->isChapter())
                throw engine::Error("mainline chapter " + std::to_string(c->id) + ": point " +
                                    std::to_string(i) + " of its range is a chapter");
            // A missing id is kept as null so that entry n still stands for id startIndex + n.
            c->chapterScope.push_back(std::move(point));
        }
        (c->chapterID > 100 ? fbList : mainList).push_back(c);
    }
}

// Goods must be loaded before this runs, because rows whose tid is 0 or has no template are
// skipped.
void MainLineData::initReward(const engine::ByteArray& bytes) {
    list_reward.clear();
    // The rows of a reward come together: its list is looked up once for them. Nothing is removed
    // from the map here, so the list stays where it is.
    std::vector<std::shared_ptr<Goods>>* list = nullptr;
    std::int32_t listId = 0;
    com::data::TableRows::forEach(bytes, [&](const com::data::TableRows::Cells& obj) {
        std::int32_t tid = obj.get("tid").toInt();
        const auto* tpl = tid == 0 ? nullptr : Goods::goods.find(tid);
        if (!tpl || !*tpl) return;
        std::int32_t rid = obj.get("id").toInt();
        // The null test covers the first row, whose id could equal the initial listId of 0.
        if (!list || rid != listId) {
            list = &list_reward.getOrAdd(rid);
            listId = rid;
        }
        // Compares pointers, so a template is dropped as a repeat only when it is the same shared
        // object.
        if (std::find(list->begin(), list->end(), *tpl) == list->end()) list->push_back(*tpl);
    });
}

// For type 0 the page is an index into mainList; for other types it is chapterID - 101, so chapter
// 103 is page 2.
std::int32_t MainLineData::getPageById(std::int32_t id, std::int32_t type) {
    if (type == 0) {
        for (std::size_t i = 0; i < mainList.size(); ++i) {
            const auto& ids = mainList[i]->chapterScopeId;
            // The first chapter whose last id reaches the wanted id wins: with last ids 10 and 20,
            // id 15 gives page 1. A chapter ending at 327 takes any id that gets this far.
            if (com::data::Cell(ids[1]).toInt() >= id || ids[1] == "327") return static_cast<std::int32_t>(i);
        }
        return 0;
    }
    // Dungeon stages are matched by pointID, not by row id, and the null entries of a range are
    // passed over.
    for (const auto& c : fbList)
        for (const auto& p : c->chapterScope)
            if (p && p->pointID >= id) return c->chapterID - 101;
    // Past every dungeon stage: the last dungeon is the one reached.
    return fbList.empty() ? 0 : fbList.back()->chapterID - 101;
}

// A point and its stage record share the same id.
std::shared_ptr<TollgateData> MainLineData::tollgateData() const {
    return TollgateData::hash.getValue(id);
}

}  // namespace game::data
