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

// A first-recharge reward (table "first_pay"), by id.
class FirstPay : public com::data::Data {
    COM_DATA_RECORD(FirstPay)
public:
    std::int32_t tid = 0;
    std::int32_t num = 0;
    std::int32_t heroType = 0;
    std::int32_t quality = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<FirstPay>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
