#pragma once
#include <any>
#include <memory>
#include <vector>

#include "client/game/view/viewBase/ZRUIGitTollgateBase.h"

namespace game::data {
class IconData;
}

namespace game::scene {

// The gift for main-line progress: progress towards the current milestone, its prizes, and the claim
// with the chest clip and the reward reveal.
class ZRGiftTollgateComponent : public view::viewBase::ZRUIGitTollgateBase {
public:
    static constexpr int TYPE_COIN = 1, TYPE_DIAMOND = 2, TYPE_STAR = 3, TYPE_TRIED = 7, TYPE_HORN = 8;

    void init() override;
    void addListenerHandler() override;
    void dispose() override;
    void fill();
    const std::vector<std::shared_ptr<data::IconData>>& revealList() const { return reveal_; }

private:
    void onClaim(engine::Event&);
    void onAnswer(const std::vector<std::any>& args);
    void afterChest();

    std::vector<std::shared_ptr<data::IconData>> reveal_;
};

}  // namespace game::scene
