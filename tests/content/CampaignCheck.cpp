/*
 * Compares the campaign's tables with the chapter map layouts and reports each disagreement as a
 * line of text. readLayouts turns the map files into points by chapter, and checkCampaign indexes
 * the table rows and runs its checks against those points. The checks share the indexes of stages,
 * chapters and fights, and the last main-line stage found on the way, so the pass over chapter
 * ranges must come before the unlock checks. Nothing stops at the first problem: one wrong row may
 * give several lines. Chapter numbers below 100 are the main line, those above are dungeons.
 */
#include "content/CampaignCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace content {

using devserver::Tables;

// These words go into the report lines, and the tests search for them, so a changed word changes
// both.
const char* kindName(LayoutPoint::Kind kind) {
    switch (kind) {
        case LayoutPoint::Plain:
            return "plain point";
        case LayoutPoint::Boss:
            return "boss portrait";
        case LayoutPoint::LastBoss:
            return "last boss";
        case LayoutPoint::Dungeon:
            return "dungeon button";
    }
    return "?";
}

Layouts readLayouts(const std::filesystem::path& dir) {
    Layouts out;
    // The whole file name has to match, so other files in the folder are passed over; the digits
    // become the chapter id.
    const std::regex name("Map_world_([0-9]+)\\.txt");
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (!std::regex_match(file, m, name)) continue;
        // The entry is made before a line is read, so a file without points still counts as a map
        // of its chapter.
        auto& points = out[std::stoi(m[1])];
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string record, frame;
            LayoutPoint p;
            float x = 0, y = 0;
            // Blank lines and other records end here, before a point is built from them.
            if (!(words >> record) || (record != "plain" && record != "boss" && record != "dungeon"))
                continue;
            // The position is read only to get to the frame name behind it and is not kept. If the
            // line ends early, the frame stays empty and a boss counts as an ordinary one.
            words >> p.id >> x >> y >> frame;
            // The frame decides only between the two boss kinds; for plain and dungeon records it
            // has no effect.
            p.kind = record == "plain"               ? LayoutPoint::Plain
                     : record == "dungeon"           ? LayoutPoint::Dungeon
                     : frame == "ui_touxiangdi02_03" ? LayoutPoint::LastBoss
                                                     : LayoutPoint::Boss;
            points.push_back(p);
        }
        // The page paints the gold frame on a chapter's last stage from its row, whatever frame the layout
        // gives that point; the main line's last stage is always a boss.
        if (std::stoi(m[1]) < 100 && !points.empty()) {
            // The last stage is the one with the highest id, not the last line of the file, so the
            // order of the lines does not matter.
            auto last = std::max_element(points.begin(), points.end(),
                                         [](const auto& a, const auto& b) { return a.id < b.id; });
            // Only an ordinary boss is raised. A plain point at the end stays plain, so that
            // checkCampaign can report it.
            if (last->kind == LayoutPoint::Boss) last->kind = LayoutPoint::LastBoss;
        }
    }
    return out;
}

namespace {

// Chapter rows and stage rows share one table. A chapter row holds a range such as 1,3 and a stage
// row a single id such as 3, so the comma tells them apart.
bool isChapterRow(const nlohmann::json& row) {
    return Tables::text(row, "chapterScope").find(',') != std::string::npos;
}

// What a stage row draws on its chapter map, or -1 for a kind no layout point shows.
int kindOfRow(const nlohmann::json& row) {
    // On the main line, type 2 with level 1 is a boss portrait and with level 2 the last boss,
    // while the type 3 of a nightmare twin gives -1. In a dungeon type 1 means a button, so the
    // chapter has to be looked at first.
    const int type = Tables::num(row, "boss_type");
    if (Tables::num(row, "chapterID") > 100) return type == 1 ? LayoutPoint::Dungeon : -1;
    if (type == 1) return LayoutPoint::Plain;
    if (type == 2) return Tables::num(row, "boss_level") > 1 ? LayoutPoint::LastBoss : LayoutPoint::Boss;
    return -1;
}

// The -1 of kindOfRow is no enum value and has to be caught before the cast.
std::string rowKind(int kind) {
    return kind < 0 ? std::string("a kind no map draws") : kindName(static_cast<LayoutPoint::Kind>(kind));
}

// English here means printable ASCII, 32 to 126. An empty text fails, and so does one with a tab
// or an accented letter.
bool isEnglish(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= 32 && c < 127; });
}

// A stage a player may fight more than once: the map replays bosses and dungeon stages, the stage panel
// their nightmare and hard twins; a cleared plain main-line stage answers "already cleared".
bool replayable(const std::map<int, const nlohmann::json*>& stageRows, int id) {
    // Ids from 1000 up take in dungeon stages such as 1001 and twins such as 20003. Below that
    // only a boss row can be replayed, and an id without a row cannot.
    if (id >= 1000) return true;
    auto row = stageRows.find(id);
    return row != stageRows.end() && Tables::num(*row->second, "boss_type") == 2;
}

using Say = std::function<void(int, int, const std::string&, const std::string&)>;

// Tasks that the world as it is lets a player finish, and drop rows that name stages dropping the item.
void checkWorld(const Tables& tables, const std::map<int, const nlohmann::json*>& stageRows,
                const std::map<int, const nlohmann::json*>& gates, const Say& say) {
    // A stage without a row gives chapter 0, which the report words as past every chapter.
    auto chapterOf = [&](int id) {
        auto row = stageRows.find(id);
        return row == stageRows.end() ? 0 : Tables::num(*row->second, "chapterID");
    };
    for (const auto& row : tables.rows("task")) {
        // A condition such as {2,2} reads as what and how many times. Only the first group is
        // looked at, and a row without two numbers in it is skipped.
        const auto conds = Tables::groups(Tables::text(row, "TaskCondition"));
        if (conds.empty() || conds[0].size() < 2) continue;
        const int what = conds[0][0], times = conds[0][1];
        const std::string task = "task " + std::to_string(Tables::num(row, "TaskId"));
        // The size of the first number decides its meaning: below 40000 it is a stage id, from
        // 40000 on a monster type. Zero and negative numbers fall into neither branch.
        if (what > 0 && what < 40000) {
            if (!gates.count(what))
                say(0, what, "task", task + " asks for a stage with no fight");
            else if (times > 1 && !replayable(stageRows, what))
                say(chapterOf(what), what, "task",
                    task + " asks for the stage " + std::to_string(times) +
                        " times; the map does not replay it");
        } else if (what >= 40000) {
            // Every main-line fight from the task's stage on once, a replayable one as often as needed.
            int met = 0;
            // A fight counts once for each of its groups that starts with the wanted monster; the
            // amount in the group is not used.
            for (const auto& [id, gate] : gates)
                for (const auto& g : Tables::groups(Tables::text(*gate, "monsters")))
                    if (!g.empty() && g[0] == what) {
                        // One replayable fight is enough for the whole task, so it adds all the
                        // times asked for. A plain stage adds one, and only from the task's own
                        // stage on, since earlier ones are already cleared. With a task from stage
                        // 1 asking for 3, plain stages 1 and 2 give 2 and boss stage 3 adds 3
                        // more.
                        if (replayable(stageRows, id))
                            met += times;
                        else if (id >= Tables::num(row, "TaskTollgate"))
                            ++met;
                    }
            if (met < times)
                say(0, what, "task",
                    task + " asks for " + std::to_string(times) + " of a monster the stages set " +
                        std::to_string(met) + " times");
        }
    }
    // Gathered once before the loops, as the place -1 in a drop row stands for the exchange and is
    // looked up here by the item's type.
    std::set<int> exchange;
    for (const auto& row : tables.rows("new_convert")) exchange.insert(Tables::num(row, "id"));
    for (const char* table : {"item", "equip"})
        for (const auto& row : tables.rows(table)) {
            const int type = Tables::num(row, "type");
            std::stringstream places(Tables::text(row, "drop_location"));
            for (std::string place; std::getline(places, place, ',');) {
                const int id = std::atoi(place.c_str());
                const std::string item = "type " + std::to_string(type) + "'s drop row names ";
                if (id == -1) {
                    if (!exchange.count(type))
                        say(0, id, table, item + "the arena exchange, which does not sell it");
                    continue;
                }
                if (id == 0) continue;  // the arena's fights
                auto gate = gates.find(id);
                bool drops = false;
                // The last number of a produce group is the id of rows in the produce table, and
                // the tid there is the item type: {1,2,2} leads to the rows with id 2. A stage
                // without a fight leaves drops false and is reported too.
                if (gate != gates.end())
                    for (const auto& g : Tables::groups(Tables::text(*gate->second, "produce")))
                        for (const auto& p : tables.rows("produce"))
                            drops = drops || (!g.empty() && Tables::num(p, "id") == g.back() &&
                                              Tables::num(p, "tid") == type);
                if (!drops) say(chapterOf(id), id, table, item + "a stage that does not drop it");
            }
        }
}

}  // namespace

// An empty result means that tables and layouts agree. The order of the lines follows the order of
// the checks, not the chapters.
std::vector<std::string> checkCampaign(const Tables& tables, const Layouts& layouts) {
    std::vector<std::string> out;
    auto say = [&](int chapter, int point, const std::string& table, const std::string& what) {
        out.push_back((chapter ? "chapter " + std::to_string(chapter) : std::string("past every chapter")) +
                      ", point " + std::to_string(point) + ", table " + table + ": " + what);
    };
    // The maps point into the rows held by the tables, so the tables must not change while the
    // check runs.
    std::map<int, const nlohmann::json*> stageRows, chapterRows, gates;
    // Chapter rows are filed by chapterID and stage rows by id. If two rows share a key, the later
    // one is used.
    for (const auto& row : tables.rows("mainline")) {
        if (isChapterRow(row))
            chapterRows[Tables::num(row, "chapterID")] = &row;
        else
            stageRows[Tables::num(row, "id")] = &row;
    }
    for (const auto& row : tables.rows("tollgate")) gates[Tables::num(row, "id")] = &row;

    // Every layout point has its stage row, of the kind the point draws, and its fight. The map repaints a
    // boss frame by the row, so a main chapter's last boss shows the last boss's frame also where its layout
    // builds the ordinary one.
    std::map<int, std::pair<int, LayoutPoint::Kind>> drawn;  // point -> chapter, kind
    for (const auto& [chapter, points] : layouts)
        for (LayoutPoint p : points) {
            // The end is found again here and not left to readLayouts, because layouts can also be
            // built by hand, as the tests do.
            const bool end = chapter < 100 && std::none_of(points.begin(), points.end(),
                                                           [&](const LayoutPoint& o) { return o.id > p.id; });
            // The point is a copy, so raising its kind leaves the caller's layouts as they were.
            if (end && p.kind == LayoutPoint::Boss) p.kind = LayoutPoint::LastBoss;
            drawn[p.id] = {chapter, p.kind};
            auto row = stageRows.find(p.id);
            if (row == stageRows.end()) {
                say(chapter, p.id, "mainline",
                    std::string("the map draws a ") + kindName(p.kind) + ", no row");
            } else if (kindOfRow(*row->second) != p.kind) {
                say(chapter, p.id, "mainline",
                    std::string("the map draws a ") + kindName(p.kind) + ", the row is " +
                        rowKind(kindOfRow(*row->second)));
            }
            // The fight is looked up whether or not the row was right, so one point can give two
            // lines.
            if (!gates.count(p.id)) say(chapter, p.id, "tollgate", "no fight for the map's point");
        }

    // Every stage row stands on its chapter's map, in that chapter, as the map draws it.
    for (const auto& [id, row] : stageRows) {
        // Nightmare twins have no point of their own on the map; they are checked against their
        // base stage further down.
        if (id >= 20000) continue;
        const int chapter = Tables::num(*row, "chapterID");
        auto at = drawn.find(id);
        // A point drawn on another chapter's map is as wrong as a missing one, so the chapter is
        // compared too.
        if (at == drawn.end() || at->second.first != chapter)
            say(chapter, id, "mainline", "the row's point is not on the chapter's map");
        // On the main line pointID repeats the stage's own id. In a dungeon it names the main-line
        // stage that opens it, so those rows are left out here.
        if (chapter < 100 && Tables::num(*row, "pointID") != id)
            say(chapter, id, "mainline", "pointID " + std::to_string(Tables::num(*row, "pointID")));
    }

    // Chapter ranges: the first and last ids of the layout, every id between on the map, the main line
    // running on from one chapter to the next.
    int lastMain = 0;
    // The map hands out chapters in ascending order, which the check on following chapters relies
    // on: if chapter 1 ends at 3, chapter 2 has to start at 4.
    for (const auto& [chapter, points] : layouts) {
        if (points.empty()) continue;
        auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                            [](const auto& a, const auto& b) { return a.id < b.id; });
        // The range is compared as text, so a chapterScope with a space after the comma would not
        // match.
        const std::string range = std::to_string(lo->id) + "," + std::to_string(hi->id);
        auto row = chapterRows.find(chapter);
        if (row == chapterRows.end())
            say(chapter, lo->id, "mainline", "no chapter row");
        else if (Tables::text(*row->second, "chapterScope") != range)
            say(chapter, lo->id, "mainline",
                "chapter range " + Tables::text(*row->second, "chapterScope") + ", the map's is " + range);
        // Points 4 and 6 span three ids but are two points, which shows the gap.
        if (hi->id - lo->id + 1 != static_cast<int>(points.size()))
            say(chapter, lo->id, "mainline", "the map's points leave gaps in " + range);
        if (chapter < 100) {
            auto last = stageRows.find(hi->id);
            if (last != stageRows.end() && kindOfRow(*last->second) != LayoutPoint::LastBoss)
                say(chapter, hi->id, "mainline", "the chapter's last stage is not drawn as its last boss");
            // While lastMain is 0 no chapter has been seen, so the first one may start at any id.
            if (lastMain && lo->id != lastMain + 1)
                say(chapter, lo->id, "mainline",
                    "the chapter does not follow on from stage " + std::to_string(lastMain));
            // Dungeons do not get here, so after the loop this is the last stage of the main line,
            // which the unlock checks below use as their limit.
            lastMain = hi->id;
        }
    }
    for (const auto& [chapter, row] : chapterRows)
        if (!layouts.count(chapter)) say(chapter, 0, "mainline", "a chapter row without a map");

    // Nightmare twins: each boss has one, each twin has its boss.
    for (const auto& [id, row] : gates) {
        const int twin = Tables::num(*row, "nightmare");
        // The count has to come before the square brackets, which would add a null pointer for an
        // unknown id and so spoil both this lookup and later loops over stageRows.
        const int chapter = stageRows.count(id) ? Tables::num(*stageRows[id], "chapterID") : 0;
        if (twin && !gates.count(twin))
            say(chapter, id, "tollgate", "nightmare twin " + std::to_string(twin) + " has no fight");
        // The limit of 1000 keeps dungeon stages out; only main-line bosses need a twin.
        if (id < 1000 && stageRows.count(id) && Tables::num(*stageRows[id], "boss_type") == 2) {
            if (!twin)
                say(chapter, id, "tollgate", "a boss stage without its nightmare twin");
            else if (!stageRows.count(twin))
                say(chapter, id, "mainline", "nightmare twin " + std::to_string(twin) + " has no row");
        }
        // A twin's id is its base plus 20000, so 20003 belongs to 3. Both links are needed: some
        // fight must name the twin as its nightmare, and the base must have a fight itself.
        if (id > 20000) {
            const bool based = std::any_of(gates.begin(), gates.end(), [&](const auto& g) {
                return Tables::num(*g.second, "nightmare") == id;
            });
            const int base = id - 20000;
            if (!based || !gates.count(base))
                say(chapter, base, "tollgate", "twin " + std::to_string(id) + " without its base stage");
        }
    }
    // The same link seen from the stage rows: the base of a twin row must exist and be a boss,
    // which a fight alone does not show.
    for (const auto& [id, row] : stageRows) {
        if (id < 20000 || id > 30000) continue;
        const int base = id - 20000;
        auto b = stageRows.find(base);
        if (b == stageRows.end() || Tables::num(*b->second, "boss_type") != 2)
            say(Tables::num(*row, "chapterID"), base, "mainline",
                "nightmare twin " + std::to_string(id) + " without its boss stage");
    }

    // Unlock thresholds fall on stages the main line reaches.
    auto reach = [&](const std::string& table, const std::string& column, const std::string& key) {
        for (const auto& row : tables.rows(table)) {
            const int stage = Tables::num(row, column);
            // The last stage itself is allowed. With a main line ending at 5, a threshold of 5
            // passes and 6 is reported.
            if (stage > lastMain)
                say(0, stage, table,
                    key + " " + std::to_string(Tables::num(row, key)) + " opens past the last stage " +
                        std::to_string(lastMain));
        }
    };
    reach("dispark", "point", "id");
    reach("hero_total", "id", "maxcount");
    reach("tollgate_prize", "id2", "id");
    reach("mercenary", "pointID", "id");
    reach("task", "TaskTollgate", "TaskId");
    // The config table has text ids and keeps its number in val, so reach, which prints a numeric
    // key, cannot serve here.
    for (const auto& c : tables.rows("config")) {
        const std::string id = Tables::text(c, "id");
        if ((id == "arenaGuide" || id == "luckyGuide") && Tables::num(c, "val") > lastMain)
            say(0, Tables::num(c, "val"), "config", id + " opens past the last stage");
    }
    for (const auto& [id, row] : stageRows)
        if (id >= 1000 && id <= 2000 && Tables::num(*row, "pointID") > lastMain)
            say(Tables::num(*row, "chapterID"), id, "mainline",
                "opens after stage " + std::to_string(Tables::num(*row, "pointID")) +
                    ", past the last stage");
    for (const auto& row : tables.rows("story_config")) {
        // A row with stage 0 is not tied to a fight and passes.
        const int stage = Tables::num(row, "tollgateId");
        if (stage && !gates.count(stage)) say(0, stage, "story_config", "a story for a stage with no fight");
    }

    // Texts: English, one name per chapter and per stage.
    std::set<std::string> names;
    for (const auto& [id, row] : stageRows) {
        if (id >= 20000) continue;
        const std::string name = Tables::text(*row, "pointName");
        // Names go into the set in order of stage id, so of two equal names the later stage is
        // reported. A name that is not English is reported without being added.
        if (!isEnglish(name) || !names.insert(name).second)
            say(Tables::num(*row, "chapterID"), id, "mainline",
                "stage name \"" + name + "\" not English or not its own");
    }
    // Chapters have a set of their own, so a chapter may share its name with a stage.
    std::set<std::string> chapterNames;
    for (const auto& [chapter, row] : chapterRows) {
        const std::string name = Tables::text(*row, "chapterName");
        if (!isEnglish(name) || !chapterNames.insert(name).second)
            say(chapter, 0, "mainline", "chapter name \"" + name + "\" not English or not its own");
    }
    checkWorld(tables, stageRows, gates, say);

    // Fights name monsters of the monster table.
    for (const auto& [id, row] : gates)
        for (const auto& g : Tables::groups(Tables::text(*row, "monsters")))
            if (g.empty() || !tables.find("monster", "type", g[0]))
                say(stageRows.count(id) ? Tables::num(*stageRows[id], "chapterID") : 0, id, "tollgate",
                    "an unknown monster in " + Tables::text(*row, "monsters"));
    return out;
}

}  // namespace content
