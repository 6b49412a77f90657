#pragma once
#include <map>
#include <memory>
#include <vector>

#include "client/game/managers/ZRDataInfoManager.h"
#include "client/game/net/data/s/SRankList.h"

namespace game::managers {

// The last ranking reply of every type, for the whole process (emptied at logout).
class ZRRankListInfoManager : public ZRDataInfoManager {
public:
    static constexpr int RANK_STAR = 1, RANK_MONEY = 2, RANK_FIGHT = 3, RANK_PVP = 4;
    using Rows = std::vector<std::shared_ptr<net::data::vo::RankInfo>>;

    static std::shared_ptr<ZRRankListInfoManager> instance();
    static void install();

    inline static int rankType = 0;
    int fight_level = 0;
    int myself_value = 0;

    // The cached rows of the type (and its own values); without a reply, asks for one and gives nothing.
    Rows getRankInfos(int type);
    void clearRankInfos(int type) { cache_.erase(type); }
    bool has(int type) const { return cache_.count(type) > 0; }

    void clears() override { cache_.clear(); }
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;
    void onRankList(const net::data::s::SRankList& m);

private:
    std::map<int, std::shared_ptr<net::data::s::SRankList>> cache_;
};

}  // namespace game::managers
