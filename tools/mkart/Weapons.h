#pragma once
#include <string>

#include "Style.h"

namespace art {

// The weapon kinds, in the order of the weapon types of the game data (1 sword ... 4 axe).
inline const char* const kWeaponKinds[] = {"sword", "bow", "staff", "axe"};

// A weapon standing upright in a w x h cell, its grip at 15 % above the bottom (the pivot the figures hold
// it by): "sword", "bow", "staff", "axe", "dagger", "club". Quality 3 and above are gilded and set with a
// gem. Throws std::runtime_error for an unknown kind.
void drawWeapon(const Style& style, cairo_t* cr, const std::string& kind, int quality, double w, double h);

}  // namespace art
