#include "client/game/view/luckyStar/LuckyRankDlg.h"

#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/net/data/c/CLuck_rank.h"
#include "client/game/net/data/c/CLuck_rebate.h"
#include "client/game/net/data/s/SLuck_rank.h"
#include "client/game/net/data/s/SLuck_rebate.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/viewBase/WidgetLayout.h"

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
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    auto title = L::image("ui_caifubang_xiaotaitou_wenzi", 0, 10);
    title->setX((WIDTH - title->width()) / 2);
    addChild(title);
    addChild(L::scale9("ui_dicengying02_jiemian", 24, 100, 512, 185));
    addChild(L::scale9("ui_dicengying02_jiemian", 24, 325, 512, 186));
    userNameTxt =
        L::text(28, 64, 168, 30, 22, 0xFFFF66, engine::HAlign::Center, Langue::getLangue("Game_Players"));
    starTxt = L::text(196, 64, 168, 30, 22, 0xFFFF66, engine::HAlign::Center, Langue::getLangue("buyLucky"));
    valueTxt =
        L::text(364, 64, 168, 30, 22, 0xFFFF66, engine::HAlign::Center, Langue::getLangue("The_Total_Value"));
    nTxt = L::text(28, 292, 168, 30, 22, 0xFFFF66, engine::HAlign::Center, Langue::getLangue("Game_Players"));
    rewardTxt =
        L::text(196, 292, 336, 30, 22, 0xFFFF66, engine::HAlign::Center, Langue::getLangue("Game_Prizes"));
    for (const auto& t : {userNameTxt, starTxt, valueTxt, nTxt, rewardTxt}) addChild(t);
    clickBackroundClose();
}

void LuckyRankDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                        const Callback& okFunction, const Callback& cancelFunction) {
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
    delayCall([this] { addLists(); }, 0.2);
}

void LuckyRankDlg::addLists() {
    RichList = std::make_shared<engine::ScrollContainer>();
    RichList->setName("RichList");
    RichList->setPosition(28, 104);
    RichList->setSize(504, 179);
    LastList = std::make_shared<engine::ScrollContainer>();
    LastList->setName("LastList");
    LastList->setPosition(28, 329);
    LastList->setSize(504, 180);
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

void LuckyRankDlg::rows(engine::ScrollContainer& list, const std::vector<std::array<std::string, 3>>& cells,
                        float height, int columns) {
    list.removeChildren(0, -1, true);
    float y = 1;
    for (const auto& cell : cells) {
        auto row = std::make_shared<engine::Sprite>();
        auto plate = L::scale9("ui_dicengying02_jiemian", 0, 0, 504, 30);
        plate->setAlpha(0.5f);
        row->addChild(plate);
        if (columns == 3) {
            for (int c = 0; c < 3; ++c)
                row->addChild(L::text(168 * static_cast<float>(c), 2, 168, 28, 20, 0xFFFFFF,
                                      engine::HAlign::Center, cell[static_cast<std::size_t>(c)]));
        } else {
            row->addChild(L::text(0, 2, 168, 28, 20, 0xFFFFFF, engine::HAlign::Center, cell[0]));
            row->addChild(L::text(168, 2, 336, 28, 20, 0xFFFFFF, engine::HAlign::Center, cell[1]));
        }
        row->setY(y);
        y += height + 1;
        list.addChild(row);
    }
}

void LuckyRankDlg::handleNotification(com::mvc::INotification& note) {
    const auto& body = note.getBody();
    if (auto m = net::message::Message::messageOf<s::SLuck_rank>(body)) {
        std::vector<std::array<std::string, 3>> cells;
        for (const auto& r : m->recent)
            if (r) cells.push_back({r->name, std::to_string(r->values), std::to_string(r->sum)});
        if (RichList) rows(*RichList, cells, 33, 3);
    } else if (auto m = net::message::Message::messageOf<s::SLuck_rebate>(body)) {
        std::vector<std::array<std::string, 3>> cells;
        for (const auto& r : m->recent)
            if (r) cells.push_back({r->name, awardText(r->reward_id, r->reward_num), ""});
        if (LastList) rows(*LastList, cells, 30, 2);
    }
}

}  // namespace game::view::luckyStar
