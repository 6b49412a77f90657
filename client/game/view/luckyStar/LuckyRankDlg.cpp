#include "client/game/view/luckyStar/LuckyRankDlg.h"

#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/net/data/c/CLuck_rank.h"
#include "client/game/net/data/c/CLuck_rebate.h"
#include "client/game/net/data/s/SLuck_rank.h"
#include "client/game/net/data/s/SLuck_rebate.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/ListCollection.h"

namespace game::view::luckyStar {

using L = viewBase::WidgetLayout;
using com::langue::Langue;
namespace s = net::data::s;

std::string LuckyRankDlg::awardText(std::int32_t rewardId, std::int32_t rewardNum) {
    std::string word;
    switch (rewardId) {
        case 1:
            word = Langue::getLangue("buyMoney");
            break;
        case 2:
            word = Langue::getLangue("buyDiamond");
            break;
        case 3:
            word = Langue::getLangue("buyDiamond_Rebates");
            break;
        case 5:
            word = Langue::getLangue("Hero");
            break;
        default:
            if (auto goods = game::data::Goods::goods.getValue(rewardId)) word = goods->name;
            break;
    }
    return word + " x " + std::to_string(rewardNum);
}

void LuckyRankDlg::init() {
    userNameTxt->setText(Langue::getLangue("Game_Players"));
    starTxt->setText(Langue::getLangue("buyLucky"));
    valueTxt->setText(Langue::getLangue("The_Total_Value"));
    nTxt->setText(Langue::getLangue("Game_Players"));
    rewardTxt->setText(Langue::getLangue("Game_Prizes"));
    nameListTxt->setText(Langue::getLangue(""));
    view_1->setVisible(false);
    view_2->setVisible(false);
    clickBackroundClose();
}

void LuckyRankDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                        const Callback& okFunction, const Callback& cancelFunction) {
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
    delayCall([this] { addLists(); }, 0.2);
}

engine::Ptr<engine::List> LuckyRankDlg::makeList(const char* name, float x, float y, float height,
                                                 float rowHeight, engine::List::RendererFactory factory) {
    auto list = std::make_shared<engine::List>();
    list->setName(name);
    list->setPosition(x, y);
    list->setSize(504, height);
    engine::ListLayout layout;
    layout.type = engine::LayoutType::Vertical;
    layout.verticalGap = 1;
    layout.paddingTop = 1;
    list->setLayout(layout);
    list->setSelectable(false);
    list->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list->setItemSize(504, rowHeight);
    list->setItemRendererFactory(std::move(factory));
    return list;
}

void LuckyRankDlg::addLists() {
    RichList = makeList("RichList", 28, 104, 179, RichItemRender::HEIGHT,
                        [] { return std::make_shared<RichItemRender>(); });
    LastList = makeList("LastList", 28, 329, 180, LastItemRender::HEIGHT,
                        [] { return std::make_shared<LastItemRender>(); });
    addChild(RichList);
    addChild(LastList);
    auto rank = std::make_shared<net::data::c::CLuck_rank>();
    rank->type = 1;
    sendMessage(rank);
    sendMessage<net::data::c::CLuck_rebate>();
}

std::vector<std::string> LuckyRankDlg::listNotificationName() {
    return {std::to_string(s::SLuck_rank::CMD), std::to_string(s::SLuck_rebate::CMD)};
}

void LuckyRankDlg::handleNotification(com::mvc::INotification& note) {
    const auto& body = note.getBody();
    auto show = [](const engine::Ptr<engine::List>& list, auto& recent) {
        if (!list) return;
        std::vector<std::any> rows;
        for (const auto& r : recent)
            if (r) rows.emplace_back(r);
        list->setDataProvider(std::make_shared<engine::ListCollection>(std::move(rows)));
    };
    if (auto m = net::message::Message::messageOf<s::SLuck_rank>(body))
        show(RichList, m->recent);
    else if (auto m = net::message::Message::messageOf<s::SLuck_rebate>(body))
        show(LastList, m->recent);
}

}  // namespace game::view::luckyStar
