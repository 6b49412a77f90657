#pragma once
#include <memory>
#include <vector>

#include "client/com/net/wire/Field.h"
#include "client/com/net/wire/Int.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::net::data::vo {
struct sweepResultVOS;
}

namespace game::view::sweep {

class SweepResultItemRender;

// One run of a sweep: its title and gold, the items it dropped, and the extra drop.
class SweepCarryOutView : public engine::Sprite {
public:
    static constexpr float WIDTH = 512;
    static constexpr float HEIGHT = 418;
    static constexpr float LIST_W = 500;
    SweepCarryOutView();

    engine::Ptr<engine::TextField> text_round, text_chip, text_reward;
    engine::Ptr<engine::Sprite> list_results, list_carry;

    void setRun(const net::data::vo::sweepResultVOS& run, int gold);
    std::size_t resultCount() const { return results_.size(); }
    std::size_t carryCount() const { return carry_.size(); }

private:
    static void fill(engine::Sprite& list, std::vector<engine::Ptr<SweepResultItemRender>>& tiles,
                     const com::net::wire::list<com::net::wire::i32>& types);
    std::vector<engine::Ptr<SweepResultItemRender>> results_, carry_;
};

}  // namespace game::view::sweep
