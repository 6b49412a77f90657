/*
 * Turns reward triples into changes on a player and tells the client about them. parse reads the
 * text form into triples, and grant applies them one by one through Rules, with heroes on their
 * own path and everything else through Rules::give. Heroes are pushed as they are added, while
 * counters and items are pushed once after the loop, so a batch reports end values.
 */
#include "devserver/Rewards.h"

#include <algorithm>

#include "devserver/Exchange.h"
#include "devserver/Player.h"
#include "devserver/Records.h"
#include "devserver/Rules.h"
#include "devserver/Tables.h"

namespace devserver {

void Rewards::grant(Exchange& ex, Player& p, const std::vector<Reward>& rewards) {
    // A copy from before the batch; the counter pushes below compare against it.
    Player before = p;
    std::vector<OwnedItem> changed;
    for (const auto& [kind, num, custom] : rewards) {
        if (kind == Hero && Rules::owns(p, num)) {
            // A hero already owned becomes items of the same type number instead of a second hero.
            for (auto& i : Rules::give(ex.tables, p, num, Rules::duplicateSouls(ex.tables))) {
                // give returns copies, so an older copy of the same item is dropped and the last
                // state is the one pushed.
                std::erase_if(changed, [&](const OwnedItem& c) { return c.id == i.id; });
                changed.push_back(i);
            }
            continue;
        }
        if (kind == Hero) {
            if (OwnedHero* h = Rules::addHero(ex.tables, p, num)) {
                if (custom > 0) h->quality = std::clamp(custom, 1, 7);
                Records::pushHero(ex, *h);
            }
            continue;
        }
        for (auto& i : Rules::give(ex.tables, p, kind, num)) {
            std::erase_if(changed, [&](const OwnedItem& c) { return c.id == i.id; });
            changed.push_back(i);
        }
    }
    if (p.coin != before.coin) Records::pushCoin(ex, p);
    if (p.diamond != before.diamond) Records::pushDiamond(ex, p);
    if (p.luck != before.luck) Records::pushLuck(ex, p);
    if (p.horn != before.horn) Records::pushHorn(ex, p);
    Records::pushItemChanges(ex, changed);
}

std::vector<Rewards::Reward> Rewards::parse(const std::string& text) {
    std::string braced;
    if (text.find('{') == std::string::npos) {
        braced = "{";
        // "1,100&2,5" becomes "{1,100}{2,5}", so both spellings go through one reader.
        for (char c : text) braced += c == '&' ? std::string("}{") : std::string(1, c);
        braced += "}";
    } else {
        braced = text;
    }
    std::vector<Reward> out;
    for (const auto& g : Tables::groups(braced))
        if (g.size() >= 2) out.push_back({g[0], g[1], g.size() > 2 ? g[2] : 0});
    return out;
}

}  // namespace devserver
