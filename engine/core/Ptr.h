#pragma once
#include <memory>

namespace engine {

// Display objects and most engine objects are shared; a parent holds its children.
template <class T>
using Ptr = std::shared_ptr<T>;
template <class T>
using WeakPtr = std::weak_ptr<T>;

}  // namespace engine
