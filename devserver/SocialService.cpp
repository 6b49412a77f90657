/*
 * Serves mail, chat and rankings, and runs the GM commands typed as chat lines. Each handler takes
 * its player from Services::player, answers with a result code, and changes the player directly or
 * through Rewards and Rules. Mail runs on the server's movable clock, while the wait between world
 * lines is measured on the steady clock. Accepted chat goes to the sender as a reply first and
 * then to the players as a broadcast.
 */
#include "devserver/SocialService.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>

#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/net/data/c/CDeleteMail.h"
#include "client/game/net/data/c/CGetMailItems.h"
#include "client/game/net/data/c/CMailList.h"
#include "client/game/net/data/c/CRankList.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/data/s/SChatSend.h"
#include "client/game/net/data/s/SDeleteMail.h"
#include "client/game/net/data/s/SGetMailItems.h"
#include "client/game/net/data/s/SMailList.h"
#include "client/game/net/data/s/SMailNotice.h"
#include "client/game/net/data/s/SRankList.h"
#include "devserver/Achievements.h"
#include "devserver/BattleService.h"
#include "devserver/Connection.h"
#include "devserver/DevSettings.h"
#include "devserver/Exchange.h"
#include "devserver/GameServer.h"
#include "devserver/Records.h"
#include "devserver/Rewards.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/Stamina.h"
#include "devserver/World.h"

namespace devserver {

using namespace game::net::data;

namespace {
// A line as the client sends it: at most 90 bytes on the wire, its 2-byte length included.
constexpr std::size_t MaxChatBytes = 88;

// Seconds between two world lines of one player: the chat time of the player's VIP row.
int chatCooldown(const Tables& t, const Player& p) {
    // Row ids run one above the VIP level: level 0 reads row 1. Without a row the wait is 30
    // seconds.
    const nlohmann::json* vip = t.find("vip", "id", p.vip + 1);
    return vip ? Tables::num(*vip, "chat") : 30;
}

// When each player (of each world) last sent a world line.
std::map<std::pair<const World*, int>, std::chrono::steady_clock::time_point>& lastWorldLine() {
    // Kept for the life of the process, outside the player's data. The world's address is part of
    // the key, so equal uids in two worlds do not share a wait.
    static std::map<std::pair<const World*, int>, std::chrono::steady_clock::time_point> last;
    return last;
}

// The client's own cool-down ticks by the second; a second of slack keeps the two from disagreeing.
bool tooSoon(Exchange& ex, const Player& p) {
    // A chat time of 30 refuses lines for 29 seconds; a time of 1 or less means no wait at all.
    const int cooldown = chatCooldown(ex.tables, p) - 1;
    if (cooldown <= 0) return false;
    auto& last = lastWorldLine();
    auto it = last.find({&ex.world, p.uid});
    // A player with no entry has not yet sent an accepted world line and may speak at once.
    return it != last.end() && std::chrono::steady_clock::now() - it->second < std::chrono::seconds(cooldown);
}

void mailList(Exchange& ex, c::CMailList& req) {
    Player& p = Services::player(ex);
    s::SMailList reply;
    int now = Services::now();
    for (const auto& m : p.mail) {
        // The client names the highest id it knows: with maxId 7 it gets mail 8 and up.
        if (m.id <= req.maxId) continue;
        auto vo = std::make_shared<vo::newMail>();
        vo->id = m.id;
        vo->from = m.from;
        vo->content = m.content;
        // Sent as the seconds left, not as a moment: expiry 1000 at time 400 gives 600. Expired
        // mail is still listed, with -1.
        vo->time = m.time > now ? m.time - now : -1;
        for (const auto& [type, num, custom] : m.items) {
            auto item = std::make_shared<vo::mailItems>();
            item->type = type;
            item->num = num;
            item->custom = custom;
            vo->items.push_back(item);
        }
        reply.mail.push_back(vo);
    }
    ex.send(reply);
}

// Taking the items removes the whole mail. Code 1 covers a mail that is unknown, has no items or
// has run out; code 3 means a hero is attached and the roster has reached herotab. In both cases
// the mail stays.
void takeMail(Exchange& ex, c::CGetMailItems& req) {
    Player& p = Services::player(ex);
    s::SGetMailItems reply;
    auto it = std::find_if(p.mail.begin(), p.mail.end(), [&](const MailEntry& m) { return m.id == req.id; });
    if (it == p.mail.end() || it->items.empty() || it->time <= Services::now()) {
        reply.code = 1;
    } else if (std::any_of(it->items.begin(), it->items.end(), [](const auto& i) { return i[0] == 5; }) &&
               static_cast<int>(p.heroes.size()) >= p.herotab) {
        reply.code = 3;
    } else {
        // The rewards are copied out first, because erasing the mail destroys its item list. The
        // mail is gone before the grant, so a second request for it finds nothing.
        std::vector<Rewards::Reward> rewards(it->items.begin(), it->items.end());
        p.mail.erase(it);
        Rewards::grant(ex, p, rewards);
        reply.code = 0;
    }
    ex.send(reply);
}

void deleteMail(Exchange& ex, c::CDeleteMail& req) {
    Player& p = Services::player(ex);
    s::SDeleteMail reply;
    auto it = std::find_if(p.mail.begin(), p.mail.end(), [&](const MailEntry& m) { return m.id == req.id; });
    if (it == p.mail.end()) {
        reply.code = 2;
    } else {
        // Expired mail is deleted as well, but answers 1 instead of 0. The time must be read
        // before the erase, which invalidates the iterator.
        reply.code = it->time <= Services::now() ? 1 : 0;
        p.mail.erase(it);
    }
    ex.send(reply);
}

// "#gold 100", "#item 12 5", "#hero 30001 2", "#exp 500", "#power 60", "#tollgate 10", "#vip 3",
// "#code 1002", "#push 26001", "#mail text", "#strengthen 100" (a forced success rate; -1 ends it),
// "#day 1" (the server's clock a day on), "#minutes 30" (and half an hour on), ...
// ("coin", "tired" and "stage" name the same as "gold", "power" and "tollgate").
void gm(Exchange& ex, Player& p, const std::string& line) {
    // Skips the leading '#', so the first word read is the bare command name.
    std::istringstream in(line.substr(1));
    std::string cmd;
    in >> cmd;
    int a = 0, b = 1;
    in >> a;
    // A missing or unreadable second number counts as 1, so "#item 12" gives one piece. The reset
    // is needed because a word that is not a number would leave 0 in b.
    if (!(in >> b)) b = 1;
    ex.server.log("#" + std::to_string(ex.connection.id()) + " GM " + cmd + " " + std::to_string(a));
    // The other spellings are folded into one name here, so the chain below tests a single name
    // for each command.
    if (cmd == "gold") cmd = "coin";
    if (cmd == "power") cmd = "tired";
    if (cmd == "tollgate") cmd = "stage";
    if (cmd == "coin")
        Rewards::grant(ex, p, {{Rules::Coins, a, 0}});
    else if (cmd == "diamond")
        Rewards::grant(ex, p, {{Rules::Diamonds, a, 0}});
    else if (cmd == "luck")
        Rewards::grant(ex, p, {{Rules::LuckyStars, a, 0}});
    else if (cmd == "horn")
        Rewards::grant(ex, p, {{Rules::Horns, a, 0}});
    else if (cmd == "item")
        Rewards::grant(ex, p, {{a, b, 0}});
    else if (cmd == "hero")
        Rewards::grant(ex, p, {{5, a, std::max(1, b)}});
    else if (cmd == "exp") {
        // Every hero of the line-up, as a won battle gives it.
        for (auto& h : p.heroes) {
            // Seats 11 to 19 are the line-up; heroes elsewhere gain nothing.
            if (h.seat < 11 || h.seat > 19) continue;
            Rules::addExp(ex.tables, h, std::max(0, a));
            Records::pushHero(ex, h);
        }
    } else if (cmd == "tired") {
        p.tired = std::max(0, a);
        p.tiredAt = Services::now();
    } else if (cmd == "vip")
        p.vip = std::clamp(a, 0, 255);
    else if (cmd == "stage")
        p.tollgateid = std::max(1, a);
    else if (cmd == "day" || cmd == "minutes") {
        // "#day 1" adds 86400 seconds and "#minutes 30" adds 1800. The clock moves before the two
        // updates so that they work with the new time. Other players catch up at their next
        // request, when Services::answer runs the same updates.
        Services::moveClock(a * (cmd == "day" ? 86400 : 60));  // the server's clock, for every player
        Achievements::newDay(ex.tables, p, &ex);
        Stamina::update(ex, p);
    } else if (cmd == "strengthen")
        p.strengthenRate = std::clamp(a, -1, 100);  // -1: back to the tables' rate
    else if (cmd == "code")
        ex.server.sendSystemCode(a);
    else if (cmd == "mail")
        SocialService::sendMail(ex, p, line.substr(6), Rules::Coins, 100);
    else if (cmd == "push") {
        // Sends a freshly created message with no fields filled in; a number without a class sends
        // nothing.
        if (auto m = AddCmd::create(a)) ex.send(*m);
    }
    // These three are written straight to the player, without the pushes that Rewards::grant
    // makes, so the base values are sent here.
    if (cmd == "tired" || cmd == "vip" || cmd == "stage") ex.send(Records::baseValues(ex.tables, p));
}

void chat(Exchange& ex, c::CChatSend& req) {
    Player& p = Services::player(ex);
    s::SChatSend reply;
    // A line starting with '#' ends in this branch whether it is allowed or refused, so it is not
    // broadcast as chat.
    if (!req.content.empty() && req.content[0] == '#') {
        if (ex.settings.allowGm) {
            gm(ex, p, req.content);
            reply.code = 0;
        } else {
            ex.server.log("#" + std::to_string(ex.connection.id()) + " GM command refused (no --allow-gm)");
            reply.code = 4;
        }
        ex.send(reply);
        return;
    }
    // The first failing test decides the code: 3 for an unknown type, 1 for a line that is empty
    // or too long, 2 for type 2 without a horn, 4 for a world line sent too soon.
    if (req.type != 1 && req.type != 2)
        reply.code = 3;
    else if (req.content.empty() || req.content.size() > MaxChatBytes)
        reply.code = 1;
    else if (req.type == 2 && p.horn <= 0)
        reply.code = 2;
    else if (req.type == 1 && tooSoon(ex, p))
        reply.code = 4;
    else
        reply.code = 0;
    // Stamped for accepted lines alone, so a refused attempt does not lengthen the wait.
    if (reply.code == 0 && req.type == 1)
        lastWorldLine()[{&ex.world, p.uid}] = std::chrono::steady_clock::now();
    // Type 2 costs one horn, taken after all the tests have passed; a refused line costs nothing.
    if (reply.code == 0 && req.type == 2) {
        --p.horn;
        Records::pushHorn(ex, p);
    }
    ex.send(reply);
    if (reply.code != 0) return;
    s::SChat line;
    line.type = req.type;
    line.id = p.uid;
    line.name = SocialService::displayName(p);
    line.content = req.content;
    line.attr = p.vip;
    ex.broadcast(line);
}

// The number a ranking sorts by; types other than 1, 2 and 3 rank by honor.
int rankValue(const Tables& t, const Player& p, int type) {
    switch (type) {
        case 1: {
            int stars = 0;
            // Each of the three low bits of a mask is one star: mask 5 counts 2, mask 7 counts 3.
            for (const auto& [id, mask] : p.stars)
                stars += (mask & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1);
            return stars;
        }
        case 2:  // wealth: the ranking shows it beside a diamond
            return p.diamond;
        case 3: {
            int power = 0;
            for (const auto& u : BattleService::lineUp(t, p)) power += u.power();
            return power;
        }
        default:
            return p.honor;
    }
}

void rankList(Exchange& ex, c::CRankList& req) {
    Player& me = Services::player(ex);
    s::SRankList reply;
    reply.type = req.type;
    // Holds pointers to the world's own players, which spares copying them and lets the loop below
    // recognise the asking player by address.
    std::vector<std::pair<int, const Player*>> rows;
    for (const auto& [name, p] : ex.world.players())
        if (p.progress >= 2) rows.emplace_back(rankValue(ex.tables, p, req.type), &p);
    // Highest value first; players with equal values keep the order in which the world lists them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // The asking player's own value is sent even when the player is not among the ranks listed.
    reply.num = rankValue(ex.tables, me, req.type);
    // Stays 0 unless the player turns up among the first 50 rows, where it becomes the place
    // counted from 1.
    reply.lev = 0;
    for (std::size_t i = 0; i < rows.size() && i < 50; ++i) {
        auto r = std::make_shared<vo::RankInfo>();
        r->index = static_cast<int>(i) + 1;
        r->attr = rows[i].first;
        r->id = rows[i].second->uid;
        r->name = SocialService::displayName(*rows[i].second);
        r->picture = rows[i].second->picture;
        r->custom = 0;
        if (rows[i].second == &me) reply.lev = r->index.value;
        reply.ranks.push_back(r);
    }
    ex.send(reply);
}
}  // namespace

// The arena name wins when there is one. Otherwise the name is worked out from the uid, so it
// stays the same without being stored.
std::string SocialService::displayName(const Player& p) {
    if (!p.arenaname.empty()) return p.arenaname;
    static const char* const given[] = {"Ash",  "Bram", "Cora", "Dax",  "Elin", "Finn", "Gwen", "Hale",
                                        "Iris", "Jory", "Kai",  "Lark", "Mira", "Nell", "Oren", "Pia",
                                        "Quin", "Rhys", "Sela", "Tove", "Una",  "Wyn",  "Yara", "Zed"};
    // Uid 5 gives 35 % 24 = 11, hence "Lark5". As 7 and 24 have no common factor, 24 uids in a row
    // get 24 different words, and the uid at the end separates the repeats.
    const auto n = static_cast<unsigned>(p.uid) * 7u % (sizeof given / sizeof given[0]);
    return given[n] + std::to_string(p.uid);
}

// Stores a mail that runs out after seven days on the server's clock, then sends a notice without
// the text; the mail itself goes out through mailList.
void SocialService::sendMail(Exchange& ex, Player& p, const std::string& text, int kind, int num) {
    MailEntry m;
    m.id = p.nextMailId++;
    m.from = "@";
    m.content = text;
    m.time = Services::now() + 7 * 86400;
    // A kind of 0 or less makes a mail without items, for which takeMail answers 1.
    if (kind > 0) m.items.push_back({kind, num, 0});
    p.mail.push_back(m);
    ex.send(s::SMailNotice{});
}

void SocialService::install(Handlers& h) {
    h.on<c::CMailList>(mailList);
    h.on<c::CGetMailItems>(takeMail);
    h.on<c::CDeleteMail>(deleteMail);
    h.on<c::CChatSend>(chat);
    h.on<c::CRankList>(rankList);
}

}  // namespace devserver
