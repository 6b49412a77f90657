#pragma once
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "devserver/MailEntry.h"
#include "devserver/OwnedHero.h"
#include "devserver/OwnedItem.h"
#include "devserver/StageClear.h"

namespace devserver {

class Tables;

// One account and its world state.
struct Player {
    int uid = 0;
    std::string account;
    std::string passwordHash;  // libsodium password-hash string; the password itself is never kept
    int progress = 1;          // 1 = no role yet; then the guide's server step + 1

    int diamond = 0, coin = 0, tired = 0, honor = 0, luck = 0, horn = 0;
    int tollgateid = 1, tollgateprize = 0, vip = 0, herotab = 10, picture = 0,
        firstpay = 0 /* 0 no recharge, 1 gift waiting, 2 taken */, rankLevel = 1;
    int bagequ = 50, bagprop = 50, bagmat = 50;
    int strengthenReady = 0;  // the strengthen cool-down ends at this time (seconds)
    int strengthenRolls = 0;  // strengthen attempts rolled so far (the roll sequence is fixed per account)
    int strengthenRate = -1;  // a success rate forced by the console (percent), or -1 for the tables' rate
    int tiredBuys = 0;        // stamina purchases on the day `tiredBuyDay`
    int tiredBuyDay = -1;     // day number of the purchase count
    int tiredAt = 0;          // the next stamina point is counted from this time (seconds)
    int recharged = 0;        // diamonds bought with real money
    std::string arenaname;
    int arenaRank = 0;
    int arenaChances = 5;
    int luckDraws = 0;

    int nextItemId = 1, nextHeroId = 1, nextMailId = 1;
    std::vector<OwnedHero> heroes;
    std::vector<OwnedItem> items;
    std::vector<MailEntry> mail;
    std::map<int, int> stars;  // stage id -> star mask
    std::map<int, int> duz;    // function-unlock id -> state
    std::map<int, std::string> clientValues;
    std::set<int> signedDays;
    int lastSignDay = -1;             // day number of the last sign-in
    int vipPrizeDay = -1;             // day number of the last daily VIP gift
    int orbLevel = 1;                 // highest open orb draw level
    std::set<int> orbOpen;            // orb draw levels above 1 that are open now
    int orbDraws = 0;                 // orbs drawn so far
    int luckPool = 500;               // the lucky-star wheel's diamond pool
    std::map<int, int> taskProgress;  // task id -> count
    std::set<int> tasksDone;          // claimed
    std::set<int> attainsDone;        // claimed
    int battles = 0;
    int dailyDay = -1;               // day number the daily counts below belong to
    std::map<int, int> dailyCounts;  // achievement condition type -> count today
    std::vector<std::array<int, 4>>
        tavern;  // offers by slot 1..3: type, quality, rarity, star (type 0 = bought)
    int tavernRefreshes = 0;
    int tavernFreeAt = 0;                        // Unix seconds of the next free offer refresh
    std::set<int> mercenaries;                   // hired mercenary rows
    std::vector<std::array<int, 3>> souls;       // hero-soul wheel: position, soul type, drawn
    std::vector<std::array<int, 2>> luckPrizes;  // latest lucky-star prizes: reward id, count
    int soulCoinDraws = 5;
    int soulRefreshes = 0;
    int soulRefreshAt = 0;                               // Unix seconds when the wheel refills by itself
    int soulCoinAt = 0;                                  // Unix seconds when the coin draws fill up again
    std::vector<std::array<int, 3>> arenaReports;        // latest arena fights: rival, won, rival power
    std::vector<int> arenaLadder;                        // robot ids by arena place, 0 = this player
    int arenaBuys = 0;                                   // arena fights bought on the day `arenaDay`
    int arenaDay = -1;                                   // day number of the arena counts
    int arenaWins = 0;                                   // arena fights won
    std::map<int, int> arenaDefence;                     // hero id -> cell 1..9 of the saved defence
    std::map<int, std::vector<StageClear>> stageClears;  // stage id -> the best clears, lowest power first

    int announcedAt = 0;    // when the last scheduled announcement went out this session (not saved)
    int announcements = 0;  // scheduled announcements sent this session (not saved)

    OwnedHero* hero(int id);
    OwnedItem* item(int id);
    const OwnedItem* item(int id) const;
    // Stack of props of `type`, or nullptr.
    OwnedItem* stack(int type);
    int countOf(int type) const;
    void setPassword(const std::string& password);
    bool checkPassword(const std::string& password) const;
    // Brings values a saved world may hold out of range back into it: negative amounts to 0, the
    // stage progress to the main line's end, heroes and items of types the tables do not know (and
    // the worn references to them) removed. Each change appends a line naming the field.
    void repair(const Tables& tables, std::vector<std::string>& notes);
};

// The saved form: one JSON member per field, named as the field. A member a
// saved world lacks keeps the field's default. Add new fields to this list.
void to_json(nlohmann::json& j, const Player& p);
void from_json(const nlohmann::json& j, Player& p);

}  // namespace devserver
