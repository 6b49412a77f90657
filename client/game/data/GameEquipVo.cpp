/*
 * Lists the equipment record's plain fields by name; `sockets` is not among them.
 */
#include "client/game/data/GameEquipVo.h"

namespace game::data {

COM_DATA_FIELDS(GameEquipVo, void, id, type, equip, level, socketsNum, hp, attack, defend, puncture, hit,
                dodge, crit, critPercentage, anitCrit, toughness)

}  // namespace game::data
