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

// A real-money diamond product (the table named by DataDecompress::ShopDataType), in file order.
class DiamondShopData : public com::data::Data {
    COM_DATA_RECORD(DiamondShopData)
public:
    std::int32_t shopid = 0;
    std::string idNume;
    std::int32_t tier = 0;
    std::int32_t rmb = 0;
    std::int32_t twd = 0;
    std::string usd;
    std::int32_t qoz = 0;
    std::int32_t diamond = 0;
    std::int32_t rate = 0;
    std::int32_t rateCen = 0;
    std::int32_t mcard = 0;
    std::string picture;
    std::string desc;
    double price = std::numeric_limits<double>::quiet_NaN();
    std::string priceLocale;
    std::int32_t double_ = 0;  // run-time: the pay-double flag (`double` in the reply)

    static inline std::vector<std::shared_ptr<DiamondShopData>> list;
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
