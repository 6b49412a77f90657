#pragma once
#include "client/com/dragDrop/DragSource.h"

namespace game::base {

// The picture of an item: a drag source with its constructor.
class Widget : public com::dragDrop::DragSource {
public:
    using DragSource::DragSource;
};

}  // namespace game::base
