#pragma once
#include <string>

#include "client/com/dialog/Dialog.h"
#include "client/game/net/data/vo/LuckRank.h"
#include "client/game/net/data/vo/RebateRank.h"
#include "engine/text/TextField.h"
#include "engine/ui/ScrollContainer.h"

namespace game::view::luckyStar {

// The wheel's rankings: the rich list above, the recent winners below, both asked for again at every
// opening, 0.2 s after it; a tap on the background closes it.
class LuckyRankDlg : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 560, HEIGHT = 520;
    LuckyRankDlg() : Dialog(false) {}

    engine::Ptr<engine::TextField> userNameTxt, starTxt, valueTxt, nTxt, rewardTxt;
    engine::Ptr<engine::ScrollContainer> RichList, LastList;

    // "<prize word> x <amount>" of a recent winner.
    static std::string awardText(std::int32_t rewardId, std::int32_t rewardNum);

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;
    // Adds the two lists, each asking for its rows (the opening does it 0.2 s after it).
    void addLists();

private:
    void rows(engine::ScrollContainer& list, const std::vector<std::array<std::string, 3>>& cells,
              float height, int columns);
};

}  // namespace game::view::luckyStar
