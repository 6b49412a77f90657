#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// The display record of one reward or item icon, filled by its user.
class IconData : public com::data::Record {
    COM_DATA_RECORD(IconData)
public:
    std::int32_t frame = 0;
    std::uint32_t IconType = 0;
    std::uint32_t IconId = 0;
    std::string bg = "ui_daojukuangdi";
    std::string IconTrue;
    std::string QualityTrue;
    std::string hun = "ui_yingxionghun_tubiao_02";
    std::string Name;
    std::string Num;
    bool ButtonModel = true;
    bool hunModel = true;
};

}  // namespace game::data
