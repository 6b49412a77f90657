/*
 * Names the fields of the icon record and loads no table.
 */
#include "client/game/data/IconData.h"

namespace game::data {

COM_DATA_FIELDS(IconData, void, frame, IconType, IconId, bg, IconTrue, QualityTrue, hun, Name, Num,
                ButtonModel, hunModel)

}  // namespace game::data
