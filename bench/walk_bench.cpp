// The long walk through the client: a free player from a fresh account plays the whole campaign, the main
// line of chapters 1 to 25 in order and each dungeon stage as it opens, on the game as the executable
// starts it (headless, the embedded stand-in server, the new-player guide on), driven as a player drives
// it: taps through the hit test by the scenario driver, from the login scene on. Every battle plays to its
// end on the driver's frame clock. The walk uses each function as it opens and again in every chapter,
// through its screen: the tavern's recruits, the hero hall's equipment and quality advance, the smithy's
// strengthening and gems, the magic orbs and the arena. It never edits the world; the diamonds it wins buy
// stamina from the top bar while the day's allowance lasts, and otherwise it waits on the server's clock
// as a player waits. A lost fight sends it round the functions again and then to a replay. Reports the
// stages won, the fights lost, the server days the walk took and its wall time.
//
// One line a chapter on stderr: stages won, fights lost, what each function was used for, which screens
// opened, and the line-up's power against the chapter's last boss; a last line with the totals.
// WALK_LAST_STAGE (environment) ends the walk at an earlier stage; WALK_OUT keeps the storage folder,
// and the screenshot and display tree of a step that failed, in that folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/DisplayPath.h"
#include "app/GameSession.h"
#include "app/ScenarioDriver.h"
#include "bench/WalkFigures.h"
#include "devserver/BattleService.h"
#include "devserver/DevServer.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/Stamina.h"
#include "devserver/Tables.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"

namespace {

namespace fs = std::filesystem;
using devserver::Tables;
using Failure = app::ScenarioDriver::Failure;

constexpr int kTriesPerStage = 8;
constexpr int kCoinReserve = 500;

// The guide of a new account as it leads: the hero hall, the tavern's free refresh, stage 1 and its win,
// the way back to the chapter map where it ends.
constexpr const char* kGuide = R"(until **/CityFace 60
until **/NewGuideStory 10
wait 1
tap **/NewGuideStory
tap **/NewGuideStory
wait 1
tap **/NewGuideStory
tap **/NewGuideStory
wait 1
tap **/CityFace/HouseContainer/effcet_hero_house
until **/NewGuideStory 10
wait 1
tap **/NewGuideStory
tap **/NewGuideStory
wait 1
tap **/NewGuideStory
tap **/NewGuideStory
until **/EmBattleDlg 30
wait 2
tap **/NewGuideStory
tap **/NewGuideStory
wait 1
tap **/EmBattleDlg/**/auto__Scale9Button
wait 1
tap **/EmBattleDlg/**/battle__Scale9Button
until **/BattleScene/**/NewBattleWords 20
wait 2
tap **/BattleScene/**/NewBattleWords
wait 2
tap **/BattleScene/**/NewBattleWords
wait 3
until **/BattleScene/NewBattleWords 120
wait 2
tap **/BattleScene/NewBattleWords
until **/WinView 120
wait 1
tap **/NewGuideStory
tap **/NewGuideStory
wait 1
tap **/NewGuideStory
tap **/NewGuideStory
wait 3
tap **/WinView/return_Scale9Button
until **/MainMapDialog 10
wait 1
expect-not **/NewGuideMask
expect-not **/NewGuideStory
)";

struct Figures : WalkFigures {
    int visits = 0, tasks = 0;
    std::string stoppedBy;
};

// What the walk did with each function in one chapter, through its screen.
struct Used {
    int mails = 0, recruits = 0, equips = 0, advances = 0, strengthens = 0, gems = 0, orbs = 0,
        arenaFights = 0, staminaBought = 0, won = 0, lost = 0;
    int rounds = 0;                 // rounds of the functions
    std::set<std::string> screens;  // the dialogs opened
};

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

class ClientWalker {
public:
    ClientWalker(const fs::path& storage, const fs::path& out) {
        const fs::path assets = fs::path(BENCH_BINARY_DIR) / "assets";
        fs::create_directories(out);
        // A script name makes the run stepped: the frame clock drives the client's timers.
        session_ = std::make_unique<app::GameSession>(app::CommandLine::parse(
            {"--headless", "--demo", "--size", "480x320", "--script", "walk", "--assets", assets.string(),
             "--storage", storage.string(), "--out", out.string()},
            {BENCH_BINARY_DIR "/bin", std::nullopt, "/nonexistent"}));
        driver_.emplace(session_->driver());
    }
    ~ClientWalker() {
        devserver::Services::moveClock(-moved_ * 60);
        driver_.reset();
        session_.reset();
    }

    Figures run(int lastStage) {
        try {
            walk(lastStage);
        } catch (const std::exception& e) {
            figures_.stoppedBy = e.what();
            d().writeFailureFiles();
        }
        summarise();
        return figures_;
    }

private:
    app::ScenarioDriver& d() { return *driver_; }
    devserver::DevServer& server() { return *session_->demoServer(); }
    const Tables& tables() { return server().tables(); }
    // The account the demo registered: the world's only player.
    devserver::Player& player() { return server().world().players().begin()->second; }
    int cleared() { return player().tollgateid - 1; }

    bool shown(const std::string& path) {
        return app::DisplayPath(path).find(session_->app().stage(), true) != nullptr;
    }
    bool tryTap(const std::string& path) {
        if (!shown(path)) return false;
        try {
            d().tap(path);
            return true;
        } catch (const Failure& e) {
            // Shown but not taken: a house off the screen (said by nothing), or something over the control.
            if (std::string(e.what()).find("covered") != std::string::npos)
                std::fprintf(stderr, "walk: refused: %s\n", e.what());
            return false;
        }
    }
    // Waits up to `seconds` for the path, handling what comes in between; false when it never came.
    bool await(const std::string& path, double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            if (shown(path)) {
                d().wait(0.5);
                return true;
            }
            d().wait(0.25);
        }
        return false;
    }
    void need(const std::string& path, double seconds) {
        if (!await(path, seconds))
            throw Failure("walk: " + path + " did not come within " +
                          std::to_string(static_cast<int>(seconds)) + " s");
    }

    // What stands in a player's way and goes with a tap: a task offered (its reward claimed when it is
    // done), a reward shown, the day's sign-in, an unlock announcement, the guide's words.
    bool clearPopups() {
        bool any = false;
        for (int round = 0; round < 20; ++round) {
            if (shown("**/GetGoodsAwardEffectDia")) {
                d().tapAt(20, 300);
                any = true;
                d().wait(1);
                continue;
            }
            if ((shown("**/TaskDialog/taskButton_Scale9Button/**/text=Claim") &&
                 tryTap("**/TaskDialog/taskButton_Scale9Button")) ||
                tryTap("**/TaskDialog/btn_close") || tryTap("**/LoginRewardDlg/btn_close") ||
                tryTap("**/NewGuideStory")) {
                any = true;
                d().wait(1);
                continue;
            }
            // Coins short for a step open the coin quick buy: a free player takes "Next time".
            if (tryTap("**/ZRFastBuyComponent/back_Scale9Button")) {
                any = true;
                d().wait(1);
                continue;
            }
            if (shown("**/DisparkDialog")) {
                any = true;
                d().wait(1);
                continue;
            }
            break;
        }
        return any;
    }

    // Back to the town, every dialog closed.
    void toTown() {
        for (int i = 0; i < 10; ++i) {
            clearPopups();
            bool closed = false;
            for (const char* dlg :
                 {"MainMapDialog", "FBMapDialog", "TavernDialog", "HeroDialog", "BlacksmithDialog",
                  "MagicOrbDia", "ArenaDialog", "EquipInfoDlg", "ArenaCreateNameDlg"})
                if (tryTap(std::string("**/") + dlg + "/btn_close")) {
                    closed = true;
                    d().wait(1);
                }
            if (!closed) break;
        }
        need("**/CityFace", 10);
    }

    // A house of the town opened by a tap, the town moved first when it is off the screen.
    bool openHouse(const std::string& house, const std::string& dialog) {
        toTown();
        used().screens.insert(dialog);
        const std::string path = "**/CityFace/HouseContainer/" + house;
        const float moves[] = {0, 700, 700, 700, -700, -700, -700, -700, -700, -700};
        for (float dx : moves) {
            if (dx != 0) {
                d().swipe(dx, 0);
                d().wait(1);
            }
            clearPopups();
            if (tryTap(path)) return await("**/" + dialog, 5);
        }
        return false;
    }

    bool opened(int id) {
        const auto* row = tables().find("dispark", "id", id);
        if (!row || Tables::num(*row, "point") > cleared()) return false;
        const int level = Tables::num(*row, "level");
        return std::any_of(player().heroes.begin(), player().heroes.end(),
                           [&](const auto& h) { return h.level >= level; });
    }

    // Waits on the server's clock for the stamina the stage costs.
    void staminaFor(int stage) {
        const auto* row = tables().find("tollgate", "id", stage);
        const int cost = row ? Tables::num(*row, "tired") : 0;
        if (player().tired >= cost) return;
        if (buyStamina() && player().tired >= cost) return;
        const int minutes = (cost - player().tired) * devserver::Stamina::SecondsPerPoint / 60 + 1;
        d().run("server minutes " + std::to_string(minutes));
        moved_ += minutes;
        figures_.minutesWaited += minutes;
        // The stamina that came back is pushed within a second of server time.
        d().wait(2);
    }

    // The diamonds won buy stamina through the top bar's stamina counter while the VIP row allows.
    bool buyStamina() {
        const auto& p = player();
        const auto* vip = tables().find("vip", "id", p.vip + 1);
        if (!vip || p.tiredBuys >= Tables::num(*vip, "tired_buy") || p.diamond < 50 + 30 * (p.tiredBuys + 1))
            return false;
        const int before = p.tiredBuys;
        if (!tryTap("**/moneyBar/goodsView_3") || !await("**/ResignDlg/ok_Scale9Button", 5)) return false;
        d().tap("**/ResignDlg/ok_Scale9Button");
        d().wait(2);
        clearPopups();
        if (player().tiredBuys == before) return false;
        used().staminaBought += 1;
        figures_.staminaBought += 1;
        return true;
    }

    static bool dungeon(int stage) { return stage >= 1000 && stage < 2000; }
    int chapterOf(int stage) {
        const auto* row = tables().find("mainline", "id", stage);
        return row ? Tables::num(*row, "chapterID") : 0;
    }
    static std::string mapOf(int stage) { return dungeon(stage) ? "FBMapDialog" : "MainMapDialog"; }

    // The stage's point on its chapter map, its page brought up by the map's arrows.
    void openStagePanel(int stage) {
        const std::string map = mapOf(stage);
        if (shown("**/" + (dungeon(stage) ? std::string("MainMapDialog") : std::string("FBMapDialog"))))
            toTown();
        if (!shown("**/" + map)) {
            if (!openHouse(dungeon(stage) ? "effcet_transcript_house" : "effcet_mainline_house", map))
                throw Failure("walk: the " + map + " did not open");
        }
        const int chapter = chapterOf(stage);
        const std::string point = "**/" + map + "/mapClip/pageContainer/page_" +
                                  std::to_string(chapter - (dungeon(stage) ? 101 : 1)) + "/Map_world_" +
                                  std::to_string(chapter) + "Base/point_" + std::to_string(stage);
        for (int turn = 0; turn < 30; ++turn) {
            clearPopups();
            if (tryTap(point + "/headBtn") || tryTap(point)) {
                if (await("**/" + map + "/figthView/figthBtn_Scale9Button", 5)) return;
            }
            // The first turns go forward, the later ones back.
            if (!tryTap("**/" + map + (turn < 15 ? "/nextBtn" : "/lastBtn"))) d().wait(0.5);
            d().wait(2);
        }
        throw Failure("walk: no panel for stage " + std::to_string(stage));
    }

    // One fight of a stage to its result; true when it was won.
    bool fight(int stage) {
        staminaFor(stage);
        openStagePanel(stage);
        d().tap("**/" + mapOf(stage) + "/figthView/figthBtn_Scale9Button");
        need("**/EmBattleDlg/figthView/battle__Scale9Button", 20);
        clearPopups();
        d().tap("**/EmBattleDlg/figthView/auto__Scale9Button");
        d().wait(1);
        d().tap("**/EmBattleDlg/figthView/battle__Scale9Button");
        const bool won = playBattle();
        (won ? figures_.won : figures_.lost) += 1;
        (won ? used().won : used().lost) += 1;
        if (won) {
            clearPopups();
            d().tap("**/WinView/return_Scale9Button");
        } else {
            d().tap("**/LostView/return_Scale9Button");
        }
        d().wait(1);
        clearPopups();
        return won;
    }

    // The battle to its result dialog, the battle's words tapped on as they come.
    bool playBattle() {
        for (double t = 0; t < 240; t += 0.5) {
            if (shown("**/WinView/return_Scale9Button")) {
                d().wait(1);
                return true;
            }
            if (shown("**/LostView/return_Scale9Button")) {
                d().wait(1);
                return false;
            }
            if (!tryTap("**/BattleScene/**/NewBattleWords")) tryTap("**/NewGuideStory");
            d().wait(0.5);
        }
        throw Failure("walk: the battle did not end within 240 s");
    }

    int mountedGems() {
        int n = 0;
        for (const auto& item : player().items) n += static_cast<int>(item.gems.size());
        return n;
    }

    // The functions a player uses between stages, each through its screen once it is open.
    void visitFunctions() {
        ++figures_.visits;
        firstVisit_ = used().rounds++ == 0;
        const auto heroes = player().heroes.size();
        const int gems = mountedGems(), orbDraws = player().orbDraws;
        mail();
        recruit();
        equip();
        advance();
        smithy();
        orbs();
        arena();
        toTown();
        used().recruits += static_cast<int>(player().heroes.size() - heroes);
        used().gems += mountedGems() - gems;
        used().orbs += player().orbDraws - orbDraws;
    }
    Used& used() { return used_[chapter_]; }
    // Whether some open function has not been used in this chapter yet.
    bool unused() {
        const Used& u = used();
        return (opened(3) && !u.recruits) || !u.equips || (opened(1) && !u.strengthens) ||
               (opened(17) && !u.gems) || (opened(14) && !u.orbs) || (opened(7) && !u.arenaFights);
    }

    bool mailWithItems() {
        return std::any_of(player().mail.begin(), player().mail.end(),
                           [](const auto& m) { return !m.items.empty(); });
    }

    // The mail from the town's menu: the attachments taken, one letter after another.
    void mail() {
        if (!mailWithItems()) return;
        toTown();
        d().tap("**/btn_tcouh");
        d().wait(1.5);
        d().tap("**/btn_mail");
        need("**/EmailDlg", 5);
        used().screens.insert("EmailDlg");
        for (int i = 0; i < 10 && mailWithItems() && tryTap("**/EmailDlg/get__Scale9Button"); ++i) {
            d().wait(1);
            used().mails += 1;
            clearPopups();
        }
        d().tap("**/EmailDlg/btn_close");
        d().wait(1);
        d().tap("**/btn_tcouh");
        d().wait(1.5);
    }

    bool owns(int heroType) {
        return std::any_of(player().heroes.begin(), player().heroes.end(),
                           [&](const auto& h) { return h.type == heroType; });
    }

    // The tavern: its free refresh when it says one is ready, then offers of heroes not yet owned, for
    // coins.
    void recruit() {
        if (!opened(3)) return;
        const bool free = player().tavernFreeAt <= devserver::Services::now();
        const auto anyToBuy = [&] {
            return std::any_of(player().tavern.begin(), player().tavern.end(),
                               [&](const auto& offer) { return offer[0] != 0 && !owns(offer[0]); });
        };
        if (!firstVisit_ && !free && (!anyToBuy() || player().coin < 2000 + kCoinReserve)) return;
        if (!openHouse("effcet_tavern_house", "TavernDialog")) throw Failure("walk: the tavern did not open");
        // The refresh only when the tavern itself says it is free: otherwise it costs diamonds.
        if (shown("**/ExtractView/text=A free refresh is ready") && tryTap("**/ExtractView/btn_Refresh")) {
            d().wait(1);
            if (tryTap("**/ResignDlg/close_Scale9Button")) d().wait(1);
        }
        for (int slot = 0; slot < 3; ++slot) {
            const auto& offers = player().tavern;
            if (slot >= static_cast<int>(offers.size()) || offers[slot][0] == 0) continue;
            const int type = offers[slot][0];
            if (owns(type) || player().coin < 2000 + kCoinReserve) continue;
            if (tryTap("**/ExtractView/buyHero" + std::to_string(slot) + "_Scale9Button")) {
                d().wait(2);
                clearPopups();
            }
        }
        d().tap("**/TavernDialog/btn_close");
        d().wait(1);
    }

    // Taps the i-th hero of the hall's list (from 0); false when the list shows none there.
    bool tapHallHero(int i) {
        auto* icons = dynamic_cast<engine::DisplayObjectContainer*>(
            app::DisplayPath("**/HeroDialog/heroList/list_hero/*").find(session_->app().stage(), true));
        if (!icons || i >= icons->numChildren()) return false;
        const auto b = icons->getChildAt(i)->getBounds(nullptr);
        d().tapAt(b.x + b.width / 2, b.y + b.height / 2);
        d().wait(0.5);
        return true;
    }

    // The hero hall's automatic equipment for each hero of its list (the seven the list shows).
    void equip() {
        if (!openHouse("effcet_hero_house", "HeroDialog")) throw Failure("walk: the hero hall did not open");
        const int heroes = std::min(static_cast<int>(player().heroes.size()), 7);
        for (int i = 0; i < heroes; ++i) {
            if (!tapHallHero(i)) break;
            if (tryTap("**/HeroDialog/EquimentView/zbBtn_Scale9Button")) {
                d().wait(1);
                used().equips += 1;
            }
            clearPopups();
        }
        d().tap("**/HeroDialog/btn_close");
        d().wait(1);
    }

    // What the next quality advance of a hero asks: its purge row when coins and stones suffice.
    const nlohmann::json* advanceRow(const devserver::OwnedHero& h) {
        const auto* row = tables().find("purge", "level", h.quality);
        if (!row || h.quality >= 7 || Tables::num(*row, "type") != 1 ||
            player().coin < Tables::num(*row, "num") + kCoinReserve)
            return nullptr;
        const auto mats = Tables::groups(Tables::text(*row, "materials"));
        if (!mats.empty() && mats[0].size() >= 2 && player().countOf(mats[0][0]) < mats[0][1]) return nullptr;
        return row;
    }
    bool anyAdvance() {
        return opened(12) && std::any_of(player().heroes.begin(), player().heroes.end(),
                                         [&](const auto& h) { return h.seat && advanceRow(h); });
    }
    // The hero hall's quality advance for each fighting hero of its list while its costs are met.
    void advance() {
        if (!anyAdvance()) return;
        if (!openHouse("effcet_hero_house", "HeroDialog")) throw Failure("walk: the hero hall did not open");
        const int heroes = std::min(static_cast<int>(player().heroes.size()), 7);
        for (int i = 0; i < heroes && anyAdvance(); ++i) {
            if (!tapHallHero(i)) break;
            if (!tryTap("**/HeroDialog/tab_2")) break;
            d().wait(1);
            for (int n = 0; n < 6; ++n) {
                if (!tryTap("**/HeroDialog/AdvanceView/advanceBtn_Scale9Button")) break;
                d().wait(1);
                if (!tryTap("**/ResignDlg/ok_Scale9Button")) {
                    // A short material opens its information instead, a tap beside it closes it; short coins
                    // open the coin quick buy.
                    if (await("**/EquipInfoDlg", 2)) d().tapAt(10, 310);
                    if (tryTap("**/ZRFastBuyComponent/back_Scale9Button")) d().wait(1);
                    d().wait(1);
                    break;
                }
                d().wait(2);
                used().advances += 1;
                // The result closes with a tap on the dark area beside it.
                if (await("**/HeroPriceDialog", 3)) d().tapAt(20, 300);
                d().wait(1);
                clearPopups();
            }
            for (int n = 0; n < 3 && (shown("**/EquipInfoDlg") || shown("**/HeroPriceDialog")); ++n) {
                d().tapAt(10, 310);
                d().wait(1);
            }
            if (tryTap("**/ZRFastBuyComponent/back_Scale9Button")) d().wait(1);
            tryTap("**/HeroDialog/tab_1");
            d().wait(0.5);
        }
        d().tap("**/HeroDialog/btn_close");
        d().wait(1);
    }

    const devserver::OwnedItem* wornFreeSocket() {
        for (const auto& item : player().items)
            if (item.isEquip && item.equip && item.socketsNum > static_cast<int>(item.gems.size()))
                return &item;
        return nullptr;
    }
    bool spareGem() {
        return std::any_of(player().items.begin(), player().items.end(), [&](const auto& i) {
            return !i.isEquip && devserver::Rules::gem(tables(), i.type);
        });
    }

    // The smithy: a strengthening with the best stones owned, and a gem into a free socket.
    void smithy() {
        if (!opened(1)) return;
        const bool worn = std::any_of(player().items.begin(), player().items.end(),
                                      [](const auto& i) { return i.isEquip && i.equip; });
        const bool canStrengthen =
            worn && player().coin >= 2 * kCoinReserve &&
            player().strengthenReady <= devserver::Services::now() &&
            (player().countOf(10001) + player().countOf(10002) + player().countOf(10003)) > 0;
        const bool canMount =
            opened(17) && wornFreeSocket() && spareGem() && player().coin >= 1000 + kCoinReserve;
        if (!firstVisit_ && !canStrengthen && !canMount) return;
        if (!openHouse("effcet_hecheng", "BlacksmithDialog")) throw Failure("walk: the smithy did not open");
        if (canStrengthen) {
            // Stones the line-up's next quality advances need are kept for them.
            int left[3] = {player().countOf(10001), player().countOf(10002), player().countOf(10003)};
            for (const auto& h : player().heroes) {
                const auto* row = h.seat ? tables().find("purge", "level", h.quality) : nullptr;
                const auto mats =
                    row ? Tables::groups(Tables::text(*row, "materials")) : std::vector<std::vector<int>>{};
                if (!mats.empty() && mats[0].size() >= 2 && mats[0][0] >= 10001 && mats[0][0] <= 10003)
                    left[mats[0][0] - 10001] = std::max(0, left[mats[0][0] - 10001] - mats[0][1]);
            }
            for (int slot = 0; slot < 3; ++slot) {
                int kind = 2;
                while (kind >= 0 && left[kind] == 0) --kind;
                if (kind < 0) break;
                if (!tryTap("**/BlacksmithDialog/StrengthenView/stone" + std::to_string(slot) + "/btnBg"))
                    break;
                d().wait(1);
                if (!tryTap("**/BlacksmithDialog/StrengthenView/stonePane/**/kind" + std::to_string(kind) +
                            "/btn_bg"))
                    break;
                --left[kind];
                d().wait(1);
            }
            if (tryTap("**/BlacksmithDialog/StrengthenView/strenthenScale9Button")) {
                d().wait(3);
                used().strengthens += 1;
            }
            clearPopups();
        }
        if ((canMount || (firstVisit_ && opened(17))) && tryTap("**/BlacksmithDialog/tab_2") &&
            await("**/InsetView", 5)) {
            used().screens.insert("gems");
            // The worn pieces in the list one after another, a gem into each empty socket.
            for (int cell = 0; cell < 6 && spareGem() && player().coin >= 1000 + kCoinReserve; ++cell) {
                if (!tryTap("**/InsetView/list_equip/**/cell" + std::to_string(cell) + "/btn")) break;
                d().wait(1);
                for (int socket = 0; socket < 5 && spareGem(); ++socket) {
                    const std::string item = "**/InsetView/" + std::to_string(socket);
                    if (!shown(item + "/text=Empty") || !tryTap(item)) continue;
                    d().wait(1);
                    if (!tryTap("**/InsetView/**/list_ball/*/BallRender:*/bgBut")) break;
                    d().wait(1);
                    if (tryTap("**/InsetView/**/text=Mount")) d().wait(2);
                    clearPopups();
                }
            }
        }
        clearPopups();
        d().tap("**/BlacksmithDialog/btn_close");
        d().wait(1);
    }

    // One orb drawn at the first level while the coins allow it.
    void orbs() {
        if (!opened(14) || (!firstVisit_ && player().coin < 1000 + 4 * kCoinReserve)) return;
        if (!openHouse("effcet_magicball_house", "MagicOrbDia")) throw Failure("walk: the orbs did not open");
        if (player().coin >= 1000 + 4 * kCoinReserve && tryTap("**/MagicOrbDia/**/sarah_1/btn_bg"))
            d().wait(1);
        clearPopups();
        d().tap("**/MagicOrbDia/btn_close");
        d().wait(1);
    }

    // The arena: a name once, then a fight against the first rival offered while fights are left.
    void arena() {
        if (!opened(7)) return;
        if (!firstVisit_ && !player().arenaname.empty() && player().arenaChances <= 0) return;
        if (!openHouse("effcet_pvp_house", player().arenaname.empty() ? "ArenaCreateNameDlg" : "ArenaDialog"))
            throw Failure("walk: the arena did not open");
        if (shown("**/ArenaCreateNameDlg/okBtn_Scale9Button")) {
            d().tap("**/ArenaCreateNameDlg/txt_inputBtn");
            d().type("Wayfarer");
            d().wait(1);
            d().tap("**/ArenaCreateNameDlg/okBtn_Scale9Button");
            need("**/ArenaDialog/RankView", 5);
        }
        if (player().arenaChances > 0 && tryTap("**/RankView/list_hero/**/btn_Scale9Button")) {
            need("**/BattleScene", 20);
            // The formation opens over the field as before a stage fight; the standing line-up fights.
            need("**/EmBattleDlg/figthView/battle__Scale9Button", 20);
            clearPopups();
            d().wait(2);
            d().tap("**/EmBattleDlg/figthView/battle__Scale9Button");
            for (double t = 0; t < 240 && !shown("**/LostView/return_Scale9Button") &&
                               !shown("**/WinView/return_Scale9Button");
                 t += 0.5)
                d().wait(0.5);
            d().wait(1);
            if (!tryTap("**/LostView/return_Scale9Button")) tryTap("**/WinView/return_Scale9Button");
            used().arenaFights += 1;
            need("**/ArenaDialog/RankView", 10);
        }
        clearPopups();
        d().tap("**/ArenaDialog/btn_close");
        d().wait(1);
    }

    bool won(int stage) { return dungeon(stage) ? player().stars.count(stage) > 0 : cleared() >= stage; }

    // The main-line stages to `lastStage`, each followed by the dungeon stages it opens.
    std::vector<int> route(int lastStage) {
        std::vector<int> main;
        std::vector<std::pair<int, int>> dungeons;  // opens after, stage
        for (const auto& row : tables().rows("mainline")) {
            const int id = Tables::num(row, "id");
            if (row.contains("chapterName") || id >= 20000 || !tables().find("tollgate", "id", id)) continue;
            if (dungeon(id))
                dungeons.emplace_back(Tables::num(row, "pointID"), id);
            else if (id <= lastStage)
                main.push_back(id);
        }
        std::sort(main.begin(), main.end());
        std::sort(dungeons.begin(), dungeons.end());
        std::vector<int> out;
        std::size_t d = 0;
        for (int id : main) {
            out.push_back(id);
            for (; d < dungeons.size() && dungeons[d].first <= id; ++d) out.push_back(dungeons[d].second);
        }
        return out;
    }

    void walk(int lastStage) {
        if (d().runText(kGuide, "guide") != 0) throw Failure("walk: the guide did not lead through stage 1");
        figures_.won = 1;
        figures_.stagesWon = 1;
        chapter_ = 1;
        used().won = 1;
        std::vector<int> openSeen;
        const auto stages = route(lastStage);
        for (int stage : stages)
            if (!dungeon(stage)) figures_.lastStage = stage;
        for (int stage : stages) {
            if (stage == 1) continue;
            const int chapter = dungeon(stage) ? chapter_ : chapterOf(stage);
            const bool newChapter = chapter != chapter_;
            if (newChapter) report();
            chapter_ = chapter;
            int tries = 0;
            while (!won(stage)) {
                if (++tries > kTriesPerStage)
                    throw Failure("walk: stage " + std::to_string(stage) + " not won in " +
                                  std::to_string(kTriesPerStage) + " fights");
                // Round the functions in each new chapter, when one has opened, after a loss, and after
                // a boss while an open function has not been used in the chapter.
                std::vector<int> open;
                for (int id : {1, 3, 7, 14, 17})
                    if (opened(id)) open.push_back(id);
                const auto* row = tables().find("mainline", "id", stage - 1);
                const bool afterBoss = row && Tables::num(*row, "boss_type") == 2;
                if ((newChapter && tries == 1) || open != openSeen || tries > 1 || (afterBoss && unused())) {
                    if (shown("**/MainMapDialog")) toTown();
                    visitFunctions();
                    openSeen = open;
                }
                if (!fight(stage) && tries > 1) {
                    // Twice lost: an hour away before the next try.
                    d().run("server minutes 60");
                    moved_ += 60;
                    figures_.minutesWaited += 60;
                }
            }
            if (!dungeon(stage)) figures_.stagesWon = stage;
            if (!dungeon(stage)) lastBoss_ = stage;
        }
        report();
    }

    int linePower() {
        int power = 0;
        for (const auto& h : player().heroes)
            if (h.seat) power += devserver::BattleService::unit(tables(), &player(), h).power();
        return power;
    }

    // One line for the chapter that ends: what each function was used for.
    void report() {
        if (!chapter_) return;
        const Used& u = used();
        std::string screens;
        for (const auto& name : u.screens) screens += " " + name;
        const auto* boss = tables().find("tollgate", "id", lastBoss_);
        std::fprintf(
            stderr,
            "walk: chapter %d: %d stages won, %d fights won, %d lost; %d letters taken, %d recruits, "
            "%d equips, %d advances, %d strengthens, %d gems, %d orbs, %d arena fights, %d stamina "
            "bought; power %d against the boss's %d; day %.1f; screens:%s\n",
            chapter_, cleared(), u.won, u.lost, u.mails, u.recruits, u.equips, u.advances, u.strengthens,
            u.gems, u.orbs, u.arenaFights, u.staminaBought, linePower(),
            boss ? Tables::num(*boss, "power") : 0, figures_.minutesWaited / 1440.0, screens.c_str());
    }

    void summarise() {
        const auto& p = player();
        figures_.heroes = static_cast<int>(p.heroes.size());
        for (const auto& item : p.items) {
            figures_.strengthenLevels += item.isEquip ? item.level : 0;
            figures_.gems += static_cast<int>(item.gems.size());
        }
        figures_.orbDraws = p.orbDraws;
        figures_.tasks = static_cast<int>(p.tasksDone.size());
        figures_.arenaFights = static_cast<int>(p.arenaReports.size());
    }

    std::unique_ptr<app::GameSession> session_;
    std::optional<app::ScenarioDriver> driver_;
    Figures figures_;
    std::map<int, Used> used_;  // by chapter
    int chapter_ = 0;
    bool firstVisit_ = false;  // the first round of the functions in this chapter
    int moved_ = 0;            // server minutes the walk moved the clock on
    int lastBoss_ = 1;         // the last main-line stage won
};

void BM_ClientWalk(benchmark::State& state) {
    const int lastStage = envInt("WALK_LAST_STAGE", 1 << 20);
    const char* keep = std::getenv("WALK_OUT");
    const fs::path base = keep && *keep
                              ? fs::path(keep)
                              : fs::temp_directory_path() / ("walk_bench_" + std::to_string(::getpid()));
    Figures f;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        fs::remove_all(base);
        ClientWalker walker(base / "storage", base / "out");
        f = walker.run(lastStage);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!f.stoppedBy.empty()) std::fprintf(stderr, "walk: stopped: %s\n", f.stoppedBy.c_str());
    std::fprintf(
        stderr, "walk: %d stages won, %d fights won, %d lost, %.1f server days, %.0f s wall time%s\n",
        f.stagesWon, f.won, f.lost, f.minutesWaited / 1440.0, wall, f.stoppedBy.empty() ? "" : " (stopped)");
    if (!keep || !*keep) fs::remove_all(base);
    reportWalk(state, f, f.lastStage, "stage " + std::to_string(f.lastStage) + " passed");
    state.counters["visits"] = f.visits;
    state.counters["tasks_claimed"] = f.tasks;
}
BENCHMARK(BM_ClientWalk)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
