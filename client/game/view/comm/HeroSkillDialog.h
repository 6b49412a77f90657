#pragma once
#include <memory>
#include <vector>

#include "client/game/view/viewBase/HeroSkillsBase.h"

namespace game::data {
class HeroData;
}

namespace game::view::comm {

// The hero card popup of one hero (a table row or an owned hero); holding a skill button describes the
// skill. Opened with the hero as parameter; each opening makes a new popup.
class HeroSkillDialog : public viewBase::HeroSkillsBase {
public:
    // The button tops of the shown skills, in their order, centred in the skill column.
    static std::vector<float> skillTops(int shown);

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void close() override;
    void dispose() override;

    const std::shared_ptr<game::data::HeroData>& hero() const { return hero_; }

private:
    void creatUI();
    void onSkillTouch(engine::Event& e);
    std::shared_ptr<game::data::HeroData> hero_;
};

}  // namespace game::view::comm
