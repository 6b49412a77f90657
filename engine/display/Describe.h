#pragma once
#include <string>

namespace engine {

class DisplayObject;

// An object as errors name it: "Sprite 'menu'", or without a name its class and place,
// "Sprite (child 2 of Panel 'bag')".
std::string describe(const DisplayObject& object);

}  // namespace engine
