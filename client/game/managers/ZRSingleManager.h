#pragma once
#include <functional>
#include <memory>

#include "client/game/managers/ZRDataInfoManager.h"

namespace game::managers {

// Holds the four info managers of the edition, created once by initialize().
class ZRSingleManager {
public:
    using Manager = std::shared_ptr<ZRDataInfoManager>;
    using Factory = std::function<Manager()>;
    // How each manager is made; the subsystems that own them install these before initialize().
    struct Factories {
        Factory pvp, message, rankList, tollgate;
    };
    static inline Factories factories;

    // The holder; null until initialize().
    static std::shared_ptr<ZRSingleManager> instance();
    // Creates the holder and its managers (pvp, message, rank list, tollgate) on the first call only.
    static void initialize();
    // Resets the managers for a new account (message, rank list, tollgate, pvp); throws before initialize().
    static void clears();
    // Unregisters every manager from the hub (message, rank list, tollgate, pvp).
    static void destory();

    Manager pvpInfoManager, messageInfoManager, rankListInfoManager, tollgateInfoManager;
};

}  // namespace game::managers
