#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/com/mvc/IObserver.h"
#include "client/game/data/TollgateData.h"

namespace game::scene {

// Loads a stage battle into the battle asset manager in stages (map and music, then units and effects),
// builds the enemy's battle copies and switches to the battle scene.
class BattleLoader : public com::mvc::IObserver, public std::enable_shared_from_this<BattleLoader> {
public:
    // The stage entry's battle loading and the battle scene's hooks of other subsystems.
    static void install();
    static std::shared_ptr<BattleLoader> load(std::int32_t id, int pos);

    BattleLoader(std::int32_t id, int pos) : id_(id), pos_(pos) {}
    virtual ~BattleLoader() = default;
    virtual void start();

    // While the stamina is asked for again: its reply ("11007").
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;
    void removeObserver() override;
    // Whether the loader waits for a server answer (the stamina, or an arena rival's line-up).
    bool waitingForAnswer() const { return observing_; }

    // 0..1 over all stages; the stage now loading ("map", "units", "done").
    double progress() const { return progress_; }
    const std::string& stage() const { return stage_; }
    inline static std::function<void(const std::string& stage, double progress)> onProgress;

protected:
    // Queues the map picture and the battle music and loads what is queued; the callback runs at the end.
    virtual void loadMap(const std::string& scene, const std::string& bgm, std::function<void()> callback);
    // Loads what is queued as the stage `name`, the progress going from base to base + 0.5.
    void loadPart(const char* name, double base, std::function<void()> done);
    void runStages(std::function<void()> queueUnits, std::function<void()> done);
    // The battle copies of the enemy, then the staged load and the switch to the battle scene.
    void loadStage(const std::shared_ptr<game::data::TollgateData>& tollgate);

    std::int32_t id_;
    int pos_;
    double progress_ = 0;
    std::string stage_;
    bool observing_ = false;
};

}  // namespace game::scene
