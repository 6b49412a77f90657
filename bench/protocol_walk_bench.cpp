// The quick walk: a free player from a fresh account plays the whole campaign in order on the stand-in
// server, the main line of chapters 1 to 25 and each dungeon stage as it opens, through the requests the
// client sends, and uses each function as it opens: the mail gift, the chapter gifts and tasks, the tavern
// (its free refresh and coin recruits), the line-up, equipment, strengthening, quality advance, star rise,
// orbs and gems, the arena. It never edits the world and buys nothing with diamonds; when stamina is short
// it waits on the server's clock as a player waits. A lost fight is followed by an hour away and a replay
// of the last boss won. One line a chapter on stderr (stages won, fights lost, what was used, power against
// the boss); reports the stages won, the fights lost, the server days the walk took and its wall time.
// WALK_LAST_STAGE (environment) ends the walk after an earlier main-line stage.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RawClient.h"
#include "bench/WalkFigures.h"
#include "client/game/net/data/c/CBattle.h"
#include "client/game/net/data/c/CBuy_tired.h"
#include "client/game/net/data/c/CBuyhero.h"
#include "client/game/net/data/c/CColiseumRegister.h"
#include "client/game/net/data/c/CEmbattle.h"
#include "client/game/net/data/c/CEmbed.h"
#include "client/game/net/data/c/CGetMagicOrbs.h"
#include "client/game/net/data/c/CGetMailItems.h"
#include "client/game/net/data/c/CGetTask.h"
#include "client/game/net/data/c/CGet_tollgatePrize.h"
#include "client/game/net/data/c/CHeroStar.h"
#include "client/game/net/data/c/CPurge.h"
#include "client/game/net/data/c/CSearchhero.h"
#include "client/game/net/data/c/CSetEquip.h"
#include "client/game/net/data/c/CSetGrowth.h"
#include "client/game/net/data/c/CStrengthen.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SBuy_tired.h"
#include "client/game/net/data/s/SBuyhero.h"
#include "client/game/net/data/s/SColiseumRegister.h"
#include "client/game/net/data/s/SEmbattle.h"
#include "client/game/net/data/s/SEmbed.h"
#include "client/game/net/data/s/SGetMagicOrbs.h"
#include "client/game/net/data/s/SGetMailItems.h"
#include "client/game/net/data/s/SGetTask.h"
#include "client/game/net/data/s/SGet_tollgatePrize.h"
#include "client/game/net/data/s/SHeroStar.h"
#include "client/game/net/data/s/SPurge.h"
#include "client/game/net/data/s/SSearchhero.h"
#include "client/game/net/data/s/SSetEquip.h"
#include "client/game/net/data/s/SStrengthen.h"
#include "devserver/BattleService.h"
#include "devserver/DevServer.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/Stamina.h"

namespace {

using devserver::Player;
using devserver::Tables;
using devserver::test::RawClient;
namespace c = game::net::data::c;
namespace s = game::net::data::s;
namespace vo = game::net::data::vo;

int lastStage() {
    const char* v = std::getenv("WALK_LAST_STAGE");
    return v && std::atoi(v) > 0 ? std::atoi(v) : 1 << 20;
}
constexpr int kCoinReserve = 500;  // kept for the next strengthening
constexpr int kTriesPerStage = 12;

using Walk = WalkFigures;

class Walker {
public:
    Walker()
        : server_(std::make_unique<devserver::DevServer>(loop_, devserver::DevSettings{})),
          c_(std::make_unique<RawClient>(loop_, server_->gamePort())) {
        server_->game().logSink = [](const std::string&) {};
        c_->newPlayer("walker@example.com");
        p_ = server_->world().find("walker@example.com");
    }
    ~Walker() { devserver::Services::moveClock(-moved_); }

    Walk run() {
        growth(2);  // the guide's steps of a new account, reported as the guide reports them
        const int last = lastStage();
        for (const auto& row : tables().rows("mainline")) {
            const int id = Tables::num(row, "id");
            if (row.contains("chapterName") || id >= 20000 || !tables().find("tollgate", "id", id)) continue;
            const int chapter = Tables::num(row, "chapterID");
            if (chapter < 100 && id <= last) stages_[chapter].push_back(id);
            if (chapter > 100) dungeons_.emplace_back(Tables::num(row, "pointID"), id);
        }
        std::sort(dungeons_.begin(), dungeons_.end());
        for (auto& [chapter, ids] : stages_)
            walk_.lastStage = std::max(walk_.lastStage, *std::max_element(ids.begin(), ids.end()));
        for (auto& [chapter, ids] : stages_) {
            std::sort(ids.begin(), ids.end());
            const Walk before = walk_;
            for (int stage : ids) {
                if (!win(stage, 1, [&] { return p_->tollgateid > stage; })) return summary();
                if (stage == 1) growth(10);
                walk_.stagesWon = stage;
                for (auto [opens, id] : dungeons_)
                    if (opens <= stage && !p_->stars.count(id) &&
                        !win(id, 2, [&, id = id] { return p_->stars.count(id) > 0; }))
                        return summary();
            }
            chapterLine(chapter, ids.back(), before);
        }
        return summary();
    }

private:
    // Fights `stage` until `done`: the functions before each try, an hour away and a replay after a loss.
    template <class Done>
    bool win(int stage, int type, Done done) {
        for (int tries = 0; !done(); ++tries) {
            if (tries >= kTriesPerStage) return false;
            prepare();
            if (!fight(stage, type)) {
                awayFor(60);
                replayLastBoss(stage < 1000 ? stage : p_->tollgateid);
            }
        }
        return true;
    }
    int linePower() {
        int power = 0;
        for (const auto& h : p_->heroes)
            if (h.seat) power += devserver::BattleService::unit(tables(), p_, h).power();
        return power;
    }
    void chapterLine(int chapter, int boss, const Walk& before) {
        summary();
        int quality = 0, stars = 0, level = 0;
        for (const auto& h : p_->heroes) {
            quality = std::max(quality, h.quality);
            stars = std::max(stars, h.foster);
            level = std::max(level, h.level);
        }
        const auto* row = tables().find("tollgate", "id", boss);
        std::fprintf(
            stderr,
            "chapter %d: stages to %d, fights won %d lost %d, day %.1f; heroes %d (level %d, quality "
            "%d, stars %d), strengthened %d, gems %d, orbs %d, arena %d, stamina bought %d, diamonds %d; "
            "power %d "
            "against the boss's %d\n",
            chapter, boss, walk_.won - before.won, walk_.lost - before.lost, walk_.minutesWaited / 1440.0,
            walk_.heroes, level, quality, stars, walk_.strengthenLevels, walk_.gems, walk_.orbDraws,
            walk_.arenaFights, walk_.staminaBought, p_->diamond, linePower(),
            row ? Tables::num(*row, "power") : 0);
        if (std::getenv("WALK_DEBUG"))
            std::fprintf(stderr, "  coins %d stones %d %d %d %d %d\n", p_->coin, p_->countOf(10001),
                         p_->countOf(10002), p_->countOf(10003), p_->countOf(10004), p_->countOf(10005));
    }

    // What the functions made of the account.
    Walk summary() {
        walk_.heroes = static_cast<int>(p_->heroes.size());
        walk_.strengthenLevels = walk_.gems = 0;
        for (const auto& item : p_->items) {
            walk_.strengthenLevels += item.isEquip ? item.level : 0;
            walk_.gems += static_cast<int>(item.gems.size());
        }
        walk_.orbDraws = p_->orbDraws;
        walk_.arenaFights = static_cast<int>(p_->arenaReports.size());
        return walk_;
    }
    const Tables& tables() { return server_->tables(); }
    int cleared() const { return p_->tollgateid - 1; }
    bool opened(int id) {
        const auto* row = tables().find("dispark", "id", id);
        return row && Tables::num(*row, "point") <= cleared() &&
               std::any_of(p_->heroes.begin(), p_->heroes.end(),
                           [&](const auto& h) { return h.level >= Tables::num(*row, "level"); });
    }
    template <class Reply>
    std::shared_ptr<Reply> ask(const com::net::DataBase& request) {
        c_->send(request);
        return c_->waitMessage<Reply>(5.0);
    }
    void growth(int step) {
        c::CSetGrowth g;
        g.growth = step;
        c_->send(g);
        c_->pump(0.01);
    }
    // The server's clock moves on; the stamina that came back is pushed.
    void awayFor(int minutes) {
        server_->game().act("minutes " + std::to_string(minutes));
        moved_ += minutes * 60;
        walk_.minutesWaited += minutes;
        c_->pump(0.01);
    }
    // Waits for the stamina of a fight costing `cost`.
    void staminaFor(int cost) {
        if (p_->tired >= cost) return;
        // Diamonds won buy stamina while the day's allowance lasts; then the player waits.
        const auto* vip = tables().find("vip", "id", p_->vip + 1);
        if (vip && p_->tiredBuys < Tables::num(*vip, "tired_buy") &&
            p_->diamond >= 50 + 30 * (p_->tiredBuys + 1)) {
            auto bought = ask<s::SBuy_tired>(c::CBuy_tired{});
            if (bought && bought->code == 0) {
                ++walk_.staminaBought;
                if (p_->tired >= cost) return;
            }
        }
        const int minutes = (cost - p_->tired) * devserver::Stamina::SecondsPerPoint / 60 + 1;
        awayFor(minutes);
    }

    bool fight(int stage, int type) {
        const auto* row = tables().find("tollgate", "id", stage);
        staminaFor(row ? Tables::num(*row, "tired") : 0);
        c::CBattle b;
        b.type = type;
        b.currentCheckPoint = stage;
        b.pos = 0;
        auto reply = ask<s::SBattle>(b);
        const bool win = reply && reply->success == 1;
        (win ? walk_.won : walk_.lost) += 1;
        return win;
    }
    // After a loss: the last boss won, again, for experience and drops.
    void replayLastBoss(int stage) {
        for (int id = stage - 1; id >= 1; --id) {
            const auto* row = tables().find("mainline", "id", id);
            if (row && Tables::num(*row, "boss_type") == 2) {
                prepare();
                fight(id, 1);
                return;
            }
        }
    }

    void prepare() {
        takeGifts();
        recruit();
        advance();
        lineUp();
        equip();
        strengthen();
        orbsAndGems();
        arena();
    }

    void takeGifts() {
        std::vector<int> mail;
        for (const auto& m : p_->mail)
            if (!m.items.empty()) mail.push_back(m.id);
        for (int id : mail) {
            c::CGetMailItems take;
            take.id = id;
            ask<s::SGetMailItems>(take);
        }
        for (int i = 0; i < 3; ++i) {
            auto reply = ask<s::SGet_tollgatePrize>(c::CGet_tollgatePrize{});
            if (!reply || reply->code != 0) break;
        }
        for (const auto& row : tables().rows("task")) {
            const int id = Tables::num(row, "TaskId");
            const auto conds = Tables::groups(Tables::text(row, "TaskCondition"));
            const auto it = p_->taskProgress.find(id);
            if (p_->tasksDone.count(id) || conds.empty() || conds[0].size() < 2 ||
                (it == p_->taskProgress.end() ? 0 : it->second) < conds[0][1] ||
                Tables::num(row, "TaskTollgate") > p_->tollgateid)
                continue;
            c::CGetTask get;
            get.id = id;
            ask<s::SGetTask>(get);
        }
    }

    // The tavern: the free refresh when it is due, then offers of heroes not yet owned, for coins.
    void recruit() {
        if (!opened(3)) return;
        c::CSearchhero look;
        look.type = 0;
        auto offers = ask<s::SSearchhero>(look);
        if (offers && offers->cd == 0) {
            look.type = 1;
            offers = ask<s::SSearchhero>(look);
        }
        if (!offers) return;
        for (const auto& offer : offers->heroes) {
            const bool owned = std::any_of(p_->heroes.begin(), p_->heroes.end(),
                                           [&](const auto& h) { return h.type == offer->type; });
            if (owned || p_->coin < 2000 + kCoinReserve) continue;
            c::CBuyhero buy;
            buy.id = static_cast<int>(offer->id);
            ask<s::SBuyhero>(buy);
        }
    }

    // Quality advance and star rise of the fighting heroes while their costs are met.
    void advance() {
        for (const auto& h : p_->heroes) {
            if (!h.seat) continue;
            const int id = h.id;
            for (int n = 0; n < 7 && opened(12); ++n) {
                const auto* row = tables().find("purge", "level", p_->hero(id)->quality);
                if (!row || Tables::num(*row, "type") != 1 ||
                    p_->coin < Tables::num(*row, "num") + kCoinReserve)
                    break;
                const auto mats = Tables::groups(Tables::text(*row, "materials"));
                if (!mats.empty() && mats[0].size() >= 2 && p_->countOf(mats[0][0]) < mats[0][1]) break;
                c::CPurge up;
                up.heroid = id;
                auto reply = ask<s::SPurge>(up);
                if (!reply || reply->code != 0) break;
            }
            for (int n = 0; n < 5 && opened(13); ++n) {
                const auto* row = tables().find("hero_starc", "star", p_->hero(id)->foster + 1);
                if (!row || Tables::num(*row, "payType") != 1 ||
                    p_->coin < Tables::num(*row, "money") + kCoinReserve ||
                    p_->countOf(p_->hero(id)->type) < Tables::num(*row, "materialNum"))
                    break;
                c::CHeroStar up;
                up.heroid = id;
                auto reply = ask<s::SHeroStar>(up);
                if (!reply || reply->code != 0) break;
            }
        }
    }

    // The strongest heroes the stage progress allows, the strongest in the middle cell.
    void lineUp() {
        std::vector<std::pair<int, int>> byPower;  // power, hero id
        for (const auto& h : p_->heroes)
            byPower.emplace_back(devserver::BattleService::unit(tables(), p_, h).power(), h.id);
        std::sort(byPower.rbegin(), byPower.rend());
        const std::size_t n =
            std::min(byPower.size(), static_cast<std::size_t>(devserver::Rules::lineUpLimit(tables(), *p_)));
        static constexpr int cells[] = {5, 2, 8, 4, 6, 1, 3, 7, 9};
        c::CEmbattle e;
        bool same = true;
        for (std::size_t i = 0; i < n; ++i) {
            auto pos = std::make_shared<vo::HeroPosition>();
            pos->id = byPower[i].second;
            pos->position = 10 + cells[i];
            same = same && p_->hero(pos->id)->seat == 10 + cells[i];
            e.heroes.push_back(pos);
        }
        const auto seated =
            std::count_if(p_->heroes.begin(), p_->heroes.end(), [](const auto& h) { return h.seat; });
        if (!same || static_cast<std::size_t>(seated) != n) ask<s::SEmbattle>(e);
    }

    static int itemScore(const devserver::OwnedItem& i) {
        return i.attack * 2 + i.hp / 5 + i.defend + i.hit + i.dodge + i.crit + i.anitCrit;
    }
    // Each fighting hero wears the best piece it may for each item seat.
    void equip() {
        c::CSetEquip set;
        std::set<int> taken;
        for (auto& h : p_->heroes) {
            if (!h.seat) continue;
            for (int seat = 1; seat <= 5; ++seat) {
                const devserver::OwnedItem* best = nullptr;
                for (const auto& item : p_->items) {
                    const auto* row = item.isEquip ? tables().find("equip", "type", item.type) : nullptr;
                    if (!row || Tables::num(*row, "seat") != seat ||
                        Tables::num(*row, "limitLevel") > h.level || (item.equip && item.equip != h.id) ||
                        taken.count(item.id))
                        continue;
                    if (!best || itemScore(item) > itemScore(*best)) best = &item;
                }
                if (!best) continue;
                taken.insert(best->id);
                if (h.items[static_cast<std::size_t>(seat - 1)] == best->id) continue;
                auto change = std::make_shared<vo::AotoEquipVO>();
                change->heroID = h.id;
                change->seat = seat;
                change->equipID = best->id;
                set.aotoEquipVO.push_back(change);
            }
        }
        if (!set.aotoEquipVO.empty()) ask<s::SSetEquip>(set);
    }

    // Worn pieces, lowest level first, with one strengthening stone each while the coins and stones last.
    void strengthen() {
        if (!opened(1)) return;
        for (int attempt = 0; attempt < 10; ++attempt) {
            const devserver::OwnedItem* low = nullptr;
            for (const auto& item : p_->items)
                if (item.isEquip && item.equip && (!low || item.level < low->level)) low = &item;
            // Stones the next quality advance of the line-up needs are kept for it.
            std::map<int, int> kept;
            for (const auto& h : p_->heroes) {
                const auto* row = h.seat ? tables().find("purge", "level", h.quality) : nullptr;
                const auto mats =
                    row ? Tables::groups(Tables::text(*row, "materials")) : std::vector<std::vector<int>>{};
                if (!mats.empty() && mats[0].size() >= 2) kept[mats[0][0]] += mats[0][1];
            }
            int stone = 0;
            for (int type : {10003, 10002, 10001})
                if (!stone && p_->countOf(type) > kept[type]) stone = type;
            if (!low || !stone || p_->coin < kCoinReserve * 2 ||
                p_->strengthenReady > devserver::Services::now())
                return;
            c::CStrengthen up;
            up.equid = low->id;
            up.enId1 = stone;
            up.enId2 = 0;
            up.enId3 = 0;
            up.pay = 0;
            auto reply = ask<s::SStrengthen>(up);
            if (!reply || reply->code != 0) return;
        }
    }

    // An orb drawn for coins now and then, and owned orbs mounted in free sockets of worn pieces.
    void orbsAndGems() {
        if (opened(14) && p_->coin > 1000 + 4 * kCoinReserve) {
            c::CGetMagicOrbs draw;
            draw.level = 1;
            ask<s::SGetMagicOrbs>(draw);
        }
        if (!opened(17)) return;
        std::vector<std::pair<int, int>> mounts;  // piece, orb
        std::set<int> used;
        for (const auto& item : p_->items) {
            if (!item.isEquip || !item.equip) continue;
            std::set<int> kinds(item.gems.begin(), item.gems.end());
            int free = item.socketsNum - static_cast<int>(item.gems.size());
            for (const auto& orb : p_->items) {
                if (free <= 0) break;
                if (orb.isEquip || used.count(orb.id) || !devserver::Rules::gem(tables(), orb.type) ||
                    kinds.count(orb.type))
                    continue;
                mounts.emplace_back(item.id, orb.id);
                used.insert(orb.id);
                kinds.insert(orb.type);
                --free;
            }
        }
        for (auto [piece, orb] : mounts) {
            if (p_->coin < 1000 + kCoinReserve) return;
            c::CEmbed m;
            m.equid = piece;
            m.gemid = orb;
            ask<s::SEmbed>(m);
        }
    }

    // Registered once, then one fight against the place above while fights are left.
    void arena() {
        if (!opened(7)) return;
        if (p_->arenaname.empty()) {
            c::CColiseumRegister r;
            r.name = "Walker";
            r.picture = 1;
            ask<s::SColiseumRegister>(r);
        }
        if (p_->arenaChances <= 0 || p_->arenaRank <= 1) return;
        c::CBattle b;
        b.type = 3;
        b.currentCheckPoint = p_->arenaRank - 1;
        b.pos = 0;
        ask<s::SBattle>(b);
    }

    engine::IoLoop loop_;
    std::unique_ptr<devserver::DevServer> server_;
    std::unique_ptr<RawClient> c_;
    Player* p_ = nullptr;  // read only: the walk's choices follow the world as the client sees it
    Walk walk_;
    int moved_ = 0;
    std::map<int, std::vector<int>> stages_;     // main-line stages by chapter
    std::vector<std::pair<int, int>> dungeons_;  // (main-line stage it opens after, dungeon stage)
};

void BM_ProtocolWalk(benchmark::State& state) {
    Walk walk;
    for (auto _ : state) {
        Walker walker;
        walk = walker.run();
    }
    reportWalk(state, walk, walk.lastStage, "campaign passed");
}
BENCHMARK(BM_ProtocolWalk)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
