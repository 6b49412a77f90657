#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "devserver/Tables.h"

namespace content {

// One stage point of a chapter map layout: its id and what the layout draws there.
struct LayoutPoint {
    enum Kind { Plain, Boss, LastBoss, Dungeon };
    int id = 0;
    Kind kind = Plain;
};

// The stage points of every chapter layout, by chapter id, in the order the files list them.
using Layouts = std::map<int, std::vector<LayoutPoint>>;

// Reads the points of every Map_world_<chapter>.txt of `dir`.
Layouts readLayouts(const std::filesystem::path& dir);

// Every disagreement between the campaign's tables and the chapter layouts, one line each, naming the
// chapter, the point and the table: stage rows and map points of each other's kind or missing, chapter
// ranges, nightmare twins, unlock thresholds, texts, tasks a player cannot finish in the world as it is
// and drop rows that name a stage not dropping the item.
std::vector<std::string> checkCampaign(const devserver::Tables& tables, const Layouts& layouts);

const char* kindName(LayoutPoint::Kind kind);

}  // namespace content
