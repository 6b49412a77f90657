#include "client/game/view/rank/RankDlg.h"

#include "client/com/langue/Langue.h"
#include "client/com/utils/FilterUtils.h"
#include "client/com/view/EventType.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/c/CRankList.h"
#include "client/game/net/data/s/SRankList.h"
#include "engine/ui/ListCollection.h"

namespace game::view::rank {

using com::langue::Langue;
using managers::GameMgr;

RankDlg::RankDlg() {
    setName("RankDlg");
}

void RankDlg::init() {
    _closeButton = btn_close;
    for (auto [list, type] : {std::pair{list_pvp, RANK_PVP}, std::pair{list_rich, RANK_MONEY}}) {
        engine::ListLayout layout;
        layout.setGap(5);
        list->setLayout(layout);
        list->setItemSize(RankRender::WIDTH, RankRender::HEIGHT);
        list->setSelectable(false);
        list->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
        const int t = type;
        list->setItemRendererFactory([t] { return RankRender::create(t); });
        list->setDataProvider(std::make_shared<engine::ListCollection>());
    }
    list_rich->setVisible(false);
}

std::vector<engine::Ptr<engine::DisplayObject>> RankDlg::listTabButton() {
    tab_1->setText(Langue::getLangue("game_play_Honor"));
    const auto types = Langue::getLans("rankType");
    tab_2->setText(types.size() > 1 ? types[1] : std::string());
    return {tab_1, tab_2};
}

void RankDlg::addListenerHandler() {
    TabDialog::addListenerHandler();
    addContextListener(com::view::EventType::SELECTTAB, delegate(&RankDlg::onSelectTab));
    addServerListener(net::data::s::SRankList::CMD, delegate(&RankDlg::onReplyEvent));
}

void RankDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                   const Callback& okFunction, const Callback& cancelFunction) {
    TabDialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

void RankDlg::onSelectTab(engine::Event& event) {
    if (const int* i = std::any_cast<int>(&event.data())) onTab(*i);
}

void RankDlg::onTab(int index) {
    const int type = typeOfTab(index);
    list_pvp->setVisible(index == 0);
    list_rich->setVisible(index != 0);
    auto it = replies_.find(type);
    if (it == replies_.end()) {
        getRankInfos(type);
        return;
    }
    fill(*it->second);
}

void RankDlg::getRankInfos(int type) {
    auto m = std::make_shared<net::data::c::CRankList>();
    m->type = type;
    sendMessage(m);
}

void RankDlg::onReplyEvent(engine::Event& event) {
    if (const auto* m = event.dataAs<std::shared_ptr<com::net::DataBase>>())
        if (auto reply = std::dynamic_pointer_cast<net::data::s::SRankList>(*m)) onReply(*reply);
}

void RankDlg::onReply(const net::data::s::SRankList& reply) {
    replies_[reply.type.value] = std::make_shared<net::data::s::SRankList>(reply);
    fill(reply);
}

void RankDlg::fill(const net::data::s::SRankList& reply) {
    const int type = reply.type.value;
    std::vector<RankRender::Row> rows;
    for (const auto& r : reply.ranks)
        if (r) rows.push_back(r);
    auto list = type == RANK_MONEY ? list_rich : type == RANK_PVP ? list_pvp : nullptr;
    if (!list) return;
    list->setDataProvider(
        std::make_shared<engine::ListCollection>(std::vector<std::any>(rows.begin(), rows.end())));
    updateOwnRow(type, rows);
}

engine::Ptr<viewBase::RankRenderBase> RankDlg::ownRow(int type) const {
    auto it = ownRows_.find(type);
    return it == ownRows_.end() ? nullptr : it->second;
}

void RankDlg::updateOwnRow(int type, const std::vector<RankRender::Row>& rows) {
    auto& own = ownRows_[type];
    if (!own) {
        own = RankRender::create(type);
        own->setName("own_" + std::to_string(type));
        own->setPosition(LIST_X, LIST_Y + LIST_H + 22);
        com::utils::FilterUtils::colorMatrixFilter(*own->bgImage0, -25, 25, 96, -30, 1);
        addChild(own);
    }
    auto gm = GameMgr::instance();
    for (const auto& r : rows)
        if (r->id.value == gm->uid) {
            own->setData(r);
            break;
        }
    if (!own->row()) {
        // Not among the ranked: place 51 with the player's own value.
        auto mine = std::make_shared<net::data::vo::RankInfo>();
        mine->index = 51;
        mine->id = gm->uid;
        mine->name = gm->arenaname;
        mine->picture = gm->picture;
        own->setData(mine);
    }
    for (const auto& [t, row] : ownRows_) row->setVisible(t == type);
}

}  // namespace game::view::rank
