#pragma once
#include <memory>

#include "client/game/view/viewBase/DisparkRenderBase.h"

namespace game::data {
class DisparkData;
}

namespace game::view::dispark {

// One popup line: the text of its unlock row.
class DisparkRender : public viewBase::DisparkRenderBase {
public:
    static engine::Ptr<DisparkRender> make(std::shared_ptr<data::DisparkData> row);
    void init() override;

    std::shared_ptr<data::DisparkData> disparkData;
};

}  // namespace game::view::dispark
