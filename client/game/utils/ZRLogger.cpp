/*
 * Passes an already joined line to the engine's debug log, whatever its prefix.
 */
#include "client/game/utils/ZRLogger.h"

#include "engine/core/Log.h"

namespace game::utils {

void ZRLogger::write(const std::string& text) {
    engine::log::debug(text);
}

}  // namespace game::utils
