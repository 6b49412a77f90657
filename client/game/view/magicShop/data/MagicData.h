#pragma once
#include <memory>

#include "client/com/singleton/AccountState.h"
#include "client/game/view/magicShop/data/GetMagicOrbs.h"

namespace game::view::magicShop::data {

// The swallow tab's chosen target, shared with its cells; its `state` is set while the fodder choice
// runs. The tab clears it when it is disposed, a logout too.
class MagicData {
public:
    inline static std::shared_ptr<GetMagicOrbs> magicData;
    inline static const com::singleton::AccountState magicData_account{"MagicData.magicData", magicData};
};

}  // namespace game::view::magicShop::data
