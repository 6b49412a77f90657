#pragma once
#include <string>

#include "engine/display/DisplayObject.h"

namespace app {

// The display tree as text, one line per object, depth first in child order, two blanks of indent per
// level: `NAME CLASS x=X y=Y w=W h=H[ sx=SX sy=SY][ alpha=A][ texture=TEX][ text="TEXT"][ selected][ hidden]`
// (`selected`: a marked tab). With places, where the object lies on the stage comes before `selected`
// and `hidden`: `[ box=X,Y,W,H][ clip=X,Y,W,H][ inkbox=X,Y,W,H][ control| input]` (its bounds, its clip
// rectangle, its glyphs; a button, a text input).
class DisplayDump {
public:
    static std::string tree(const engine::DisplayObject& root, bool places = false);
    static std::string line(const engine::DisplayObject& object, bool places = false);
    static std::string place(const engine::DisplayObject& object);
    // At most two decimals, no trailing zeros.
    static std::string number(double v);
    // Writes tree(root, true) to the file; throws engine::Error when it cannot.
    static void write(const engine::DisplayObject& root, const std::string& path);
};

}  // namespace app
