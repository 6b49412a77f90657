#pragma once
#include <vector>

#include "client/game/managers/HeroDataMgr.h"
#include "client/game/scene/BattleLoader.h"

namespace game::scene {

// Loads an arena battle against a rival (map "map_013", music "battle_bgm", the rival's units) and
// switches to the battle scene.
class ArenaBattleLoader : public BattleLoader {
public:
    static constexpr const char* bgm = "battle_bgm";
    static constexpr const char* scene = "map_013";

    // The arena's way in with the rival records of the challenge answer; `name` is the rival kind
    // (0: monster rows where the type is a monster's). False, with a warning, for an empty rival.
    static bool showBattle(std::int32_t name, std::int32_t id,
                           const std::vector<game::managers::HeroDataMgr::RivalRecord>& messages);

    // The request-based way in: asks the server for the rival's line-up (23025) first; a refusal shows
    // its tip. The loader returned waits for the answer.
    static std::shared_ptr<ArenaBattleLoader> load(std::int32_t id, std::int32_t type = 0,
                                                   std::int32_t name = 0);

    ArenaBattleLoader(std::int32_t id, std::int32_t name) : BattleLoader(id, 3), name_(name) {}
    void start() override;

    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;

private:
    std::int32_t name_;
};

}  // namespace game::scene
