#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/game/view/viewBase/MapItemListBase.h"

namespace game::data {
class MainLineData;
}

namespace game::scene::world {

// Names the chapter shown and the chapters around it, coloured by whether they are open.
class MapItemList : public view::viewBase::MapItemListBase {
public:
    static constexpr std::uint32_t OPEN_COLOR = 0xFF9900, CLOSED_COLOR = 0x725F3F;
    void setMapIndex(int index, int maxIndex, const std::vector<std::shared_ptr<data::MainLineData>>& rows,
                     const std::string& type);
};

}  // namespace game::scene::world
