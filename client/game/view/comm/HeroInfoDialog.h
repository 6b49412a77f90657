#pragma once
#include <memory>
#include <string>

#include "client/game/view/viewBase/HeroInfoDialogBase.h"

namespace game::data {
class HeroData;
}
namespace game::view::heroHall::render {
class HeroStatRows;
}

namespace game::view::comm {

// The hero details: description, job, usual weapon and the ten stats, and the dismissal of the hero
// after a confirmation that names the refund.
class HeroInfoDialog : public viewBase::HeroInfoDialogBase {
public:
    HeroInfoDialog();

    // The diamonds a dismissal gives back for the hero.
    static std::uint32_t refundOf(const game::data::HeroData& hero);
    // The confirmation: the refund put into "heroDismissalMsg", then the level's items.
    static std::string confirmText(const game::data::HeroData& hero);

    void init() override;
    void addListenerHandler() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;

private:
    void onBreak(engine::Event& e);
    std::shared_ptr<game::data::HeroData> hero_;
};

}  // namespace game::view::comm
