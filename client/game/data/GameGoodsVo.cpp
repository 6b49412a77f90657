/*
 * Lists the item record's five fields by name.
 */
#include "client/game/data/GameGoodsVo.h"

namespace game::data {

COM_DATA_FIELDS(GameGoodsVo, void, id, type, pile, exp, level)

}  // namespace game::data
