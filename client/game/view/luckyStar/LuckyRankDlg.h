#pragma once
#include <string>

#include "client/game/view/viewBase/LuckyRankBase.h"

#include "engine/ui/List.h"

namespace game::view::luckyStar {

// The wheel's rankings: the rich list above, the recent winners below, both asked for again at every
// opening, 0.2 s after it; a tap on the background closes it.
class LuckyRankDlg : public viewBase::LuckyRankBase {
public:
    // One column of rows over each box, virtualised: only the rows in view exist.
    engine::Ptr<engine::List> RichList, LastList;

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
    static engine::Ptr<engine::List> makeList(const char* name, float x, float y, float height,
                                              float rowHeight, engine::List::RendererFactory factory);
};

}  // namespace game::view::luckyStar
