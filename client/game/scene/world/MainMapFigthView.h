#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/game/net/data/c/CSweep.h"
#include "client/game/view/viewBase/MainMapFigthViewBase.h"

namespace game::data {
class MainLineData;
class TollgateData;
}  // namespace game::data

namespace game::scene::world {

// The stage panel: a tapped stage's cost, stars, enemies and loot in normal or nightmare (hard) mode;
// starts a fight through the battle entry or a sweep of a cleared stage.
class MainMapFigthView : public view::viewBase::MainMapFigthViewBase {
public:
    // What a sweep tap leads to.
    struct SweepCheck {
        enum Outcome { Send, Tip, BuyStamina } outcome = Tip;
        std::string tip;  // the text shown for Tip
        bool setsGameType = false;
        int gameType = 0;
        net::data::c::CSweep request;
    };
    // What a fight tap leads to: a tip, or the stage to enter.
    struct FightCheck {
        std::string tip;
        std::int32_t gate = 0;
        int gameType = 0;
    };
    static SweepCheck checkSweep(const data::MainLineData& row, bool night, int count);
    static FightCheck checkFight(const data::MainLineData& row, bool night);
    // The stage of the mode shown: nightmare id, else the row id (dungeon) or its pointID (main line).
    static std::int32_t gateOf(const data::MainLineData& row, bool night);
    static std::shared_ptr<data::TollgateData> stageOf(const data::MainLineData& row, bool night);

    void init() override;
    void addListenerHandler() override;
    void setData(std::shared_ptr<data::MainLineData> row);
    const std::shared_ptr<data::MainLineData>& data() const { return row_; }
    bool _isNigth = false;

    void toggleMode();
    void fight();
    void sweep(int count);

private:
    void onToggle(engine::Event&);
    void onFight(engine::Event&);
    void onSweepOnce(engine::Event&);
    void onSweepTen(engine::Event&);
    void onSweepReply(engine::Event& event);
    void onLootSelected(engine::Event&);
    void fillLoot();
    void buyStamina();

    std::shared_ptr<data::MainLineData> row_;
};

}  // namespace game::scene::world
