#pragma once
#include <filesystem>

#include "Figure.h"

namespace art {

// Writes DIR/<name>.png (the pieces' atlas), DIR/<name>.xml (its SubTexture list) and DIR/<name>.scml (a
// Spriter entity that plays every action of Motion.h over the pieces).
void writeFigure(const Figure& figure, const std::filesystem::path& dir);

}  // namespace art
