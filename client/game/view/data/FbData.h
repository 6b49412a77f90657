#pragma once
#include "client/game/view/data/Data.h"

namespace game::view::data {

// The dungeon record: a countdown with a counter.
class FbData : public Data {
public:
    static std::shared_ptr<FbData> instance();
    int number = 0;

protected:
    std::shared_ptr<Data> makeCopy() const override {
        auto copy = std::make_shared<FbData>();
        copy->number = number;
        return copy;
    }
};

}  // namespace game::view::data
