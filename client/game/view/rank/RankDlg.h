#pragma once
#include <map>
#include <memory>

#include "client/game/view/rank/RankRender.h"
#include "client/game/view/viewBase/RankDlgBase.h"

namespace game::net::data::s {
struct SRankList;
}

namespace game::view::rank {

// The honour (type 4) and wealth (type 2) rankings with the player's own row pinned below; each ranking
// is asked for once per opening, when its tab is first chosen.
class RankDlg : public viewBase::RankDlgBase {
public:
    static constexpr int RANK_STAR = 1, RANK_MONEY = 2, RANK_FIGHT = 3, RANK_PVP = 4;

    RankDlg();

    void init() override;
    void addListenerHandler() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;

    static int typeOfTab(int index) { return index == 0 ? RANK_PVP : RANK_MONEY; }
    void onTab(int index);
    void onReply(const net::data::s::SRankList& reply);
    void getRankInfos(int type);
    engine::Ptr<viewBase::RankRenderBase> ownRow(int type) const;

private:
    void onSelectTab(engine::Event& event);
    void onReplyEvent(engine::Event& event);
    void fill(const net::data::s::SRankList& reply);
    void updateOwnRow(int type, const std::vector<RankRender::Row>& rows);

    std::map<int, std::shared_ptr<net::data::s::SRankList>> replies_;
    std::map<int, engine::Ptr<viewBase::RankRenderBase>> ownRows_;
};

}  // namespace game::view::rank
