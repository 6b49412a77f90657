#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "client/game/net/data/vo/GateHero.h"
#include "client/game/net/data/vo/TavernHeroVo.h"
#include "client/game/net/data/vo/heroSoulList.h"
#include "client/game/view/data/Data.h"

namespace game::view::tavern {

// What the tavern's tabs fetched, kept between openings for as long as the player stays logged in
// (the player-model reset at the login scene drops it).
class TavernData {
public:
    using Offer = std::shared_ptr<net::data::vo::TavernHeroVo>;
    using Mercenary = std::shared_ptr<net::data::vo::GateHero>;
    using Soul = std::shared_ptr<net::data::vo::heroSoulList>;

    static std::shared_ptr<TavernData> instance();
    // Drops the state; the next instance() starts empty. Hooked to the player-model reset once.
    static void reset();
    static void installReset();

    std::vector<Offer> heroList;
    std::vector<Mercenary> MercenaryList;
    std::vector<Soul> heroSoulVector;
    std::uint32_t leftTimes = 0;
    std::shared_ptr<data::Data> fushData1 = std::make_shared<data::Data>();
    std::shared_ptr<data::Data> fushData2 = std::make_shared<data::Data>();

    Mercenary GetMercenarDataById(std::uint32_t id) const;
    std::int32_t hasSoul() const;
    bool isLock() const;
};

}  // namespace game::view::tavern
