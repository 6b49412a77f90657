#pragma once
#include <memory>

#include "client/game/view/data/Data.h"

namespace game::view::arena {

// The countdown record of the older challenge mode, kept under "dare"; a new login drops it.
class ArenaDareData : public data::Data {
public:
    static constexpr const char* KEY = "dare";

    // The record under "dare", made and registered when there is none.
    static std::shared_ptr<data::Data> store();

protected:
    std::shared_ptr<data::Data> makeCopy() const override { return std::make_shared<ArenaDareData>(); }
};

}  // namespace game::view::arena
