/*
 * Fills in the ranking dialog's captions and puts two ranking lists on it shortly after it opens.
 * init sets the texts, open starts the delay, and addLists then creates both boxes, so neither
 * list exists before the delay has run out. awardText stands apart from this: it is static and
 * keeps no state.
 */
#include "client/game/view/luckyStar/LuckyRankDlg.h"

#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::luckyStar {

using L = viewBase::WidgetLayout;
using com::langue::Langue;

// Ids 1, 2, 3 and 5 take fixed words from the language table; any other id is looked up as an
// item. If no item has that id the word stays empty, so an amount of 5 gives " x 5".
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

void LuckyRankDlg::addLists() {
    richList = com::view::Clickable::create<RichList>();
    richList->setName("RichList");
    richList->setPosition(28, 104);
    addChild(richList);
    // The rich list starts at 104 and is 179 high, so it ends at 283, which leaves 46 units above
    // this list at 329.
    lastList = com::view::Clickable::create<LastList>();
    lastList->setName("LastList");
    lastList->setPosition(28, 329);
    addChild(lastList);
}

}  // namespace game::view::luckyStar
