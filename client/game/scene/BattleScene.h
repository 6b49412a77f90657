#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/com/scene/BaseScene.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SVideoInfo.h"
#include "engine/display/Sprite.h"

namespace game::fight {
class BattleDriver;
}
namespace game::view::battle {
class BattleUI;
class NewBattleWords;
class VSEntify;
}  // namespace game::view::battle

namespace game::data {
class Goods;
}

namespace game::scene {

// The scene every battle is shown in: background, units, power-skill, HUD and effect layers; it takes
// the record, places the units, and hands over to the playback driver.
class BattleScene : public com::scene::BaseScene {
public:
    // Scene data.
    struct Data {
        std::shared_ptr<game::data::TollgateData> tollgate;
        int pos = 0;  // 0 main line, 2 dungeon, 3 arena
        std::int32_t id = 0;
        // Replays: no formation dialog and no request; the units and record come from the caller.
        bool offline = false;
    };

    BattleScene();
    // The battle scene when it is the current scene, else null.
    static engine::Ptr<BattleScene> current();

    void init() override;
    void setData(const std::any& value) override;
    std::any data() const override;
    void dispose() override;
    void addListenerHandler() override;
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;

    void addToRoleLayer(const engine::Ptr<engine::DisplayObject>& obj, float x, float y);
    void addToPowerSkillLayer(const engine::Ptr<engine::DisplayObject>& obj, float x, float y);
    void addEffect(const engine::Ptr<engine::DisplayObject>& obj, float x, float y);

    // One item row per unit the record's items add to the bag (read before the bag takes them).
    static std::vector<std::shared_ptr<game::data::Goods>> lootOf(const game::net::data::s::SBattle& record);
    // The record arrives (also the replay's way in).
    void receiveBattle(const std::shared_ptr<game::net::data::s::SBattle>& record);
    // A best-clear video of the stage: its heroes in place of the line-up, its first battle's actions.
    void playVideo(const std::shared_ptr<game::net::data::s::SVideoInfo>& video);
    // A hero of a video: the hero row of its type with the record's fields and the record as its
    // prototype, on the record's seat; null for a type without a row.
    static std::shared_ptr<game::data::HeroData> videoHero(const game::net::data::vo::videoHeroes& record);
    // The player's units from the line-up heroes (each with a seat); loads their resources first.
    void makeOwnUnits(const std::vector<std::shared_ptr<game::data::HeroData>>& heroes, bool load = true);
    // Both the units and the record are there: HUD, intro and playback.
    void tryBegin();

    const engine::Ptr<engine::Sprite>& backgroundLayer() const { return bgLayer_; }
    const engine::Ptr<engine::Sprite>& roleLayer() const { return roleLayer_; }
    const engine::Ptr<engine::Sprite>& powerSkillLayer() const { return powerLayer_; }
    const engine::Ptr<engine::Sprite>& uiLayer() const { return uiLayer_; }
    const engine::Ptr<engine::Sprite>& effectLayer() const { return effectLayer_; }
    const std::shared_ptr<game::fight::BattleDriver>& driver() const { return driver_; }
    const engine::Ptr<game::view::battle::BattleUI>& ui() const { return ui_; }
    // The story lines showing before the fight, else null.
    const engine::Ptr<game::view::battle::NewBattleWords>& words() const { return words_; }
    // The music of this battle (the stage's, or the arena's).
    const std::string& music() const { return music_; }
    // The versus intro while it runs.
    const std::shared_ptr<game::view::battle::VSEntify>& intro() const { return intro_; }
    // A replay: the field is centred on a fixed width.
    void setFieldOffset(float dx);

    // Steps of other subsystems.
    struct Hooks {
        std::function<void()> lowerArenaCount;  // one arena fight used
    };
    inline static Hooks hooks;

    bool isTweening = false;
    bool isReturnMsg = false;

private:
    void start(const Data& d);
    void makeBackground(const std::string& sceneName);
    // A boss stage: the mark over the boss's seat and the banner above the dialogs.
    void showBossMarks(const game::data::MainLineData& row);
    void makeEnemyUnits();
    void sendBattleRequest();
    // The line-up editor over the field; its acceptance sends the battle request.
    void openFormation();
    void onLineUp(engine::Event& event);
    void beginPlayback();
    void playIntro();
    void fillActions();
    void onBattle(engine::Event& event);
    void onVideo(engine::Event& event);
    // The arena prize push, kept as reward_Battle of the player model.
    void onArenaPrize(engine::Event& event);
    void onRequestTimeout(engine::Event& event);

    Data data_;
    std::shared_ptr<game::fight::BattleDriver> driver_;
    engine::Ptr<game::view::battle::BattleUI> ui_;
    engine::Ptr<game::view::battle::NewBattleWords> words_;
    std::shared_ptr<game::view::battle::VSEntify> intro_;
    engine::Ptr<engine::Sprite> bgLayer_, roleLayer_, powerLayer_, uiLayer_, effectLayer_;
    std::vector<engine::Ptr<game::net::data::vo::BattleVo>> pending_;
    bool video_ = false;
    std::string music_;
    bool begun_ = false;
};

}  // namespace game::scene
