#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/support/ClientStage.h"

namespace maptest {

// A chapter's map layout in the demo content.
inline std::filesystem::path layoutFile(int id) {
    return std::filesystem::path(GAME_SOURCE_DIR) / "content/maps" /
           ("Map_world_" + std::to_string(id) + ".txt");
}

// The shared headless stage with the framework attached; the maps need no texts and no layers.
class MapStage : public clienttest::ClientStage<> {
protected:
    MapStage() : ClientStage("<langue/>", Layers::None) {}
};

// The same stage for a table of cases.
template <class Row>
class MapStageWith : public MapStage, public ::testing::WithParamInterface<Row> {};

}  // namespace maptest
