#pragma once

namespace engine {

// The pointer a desktop shows over the stage: the arrow, or the hand over something that takes a tap.
enum class Cursor { Auto, Button };

}  // namespace engine
