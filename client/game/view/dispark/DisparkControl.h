#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"

namespace game::data {
class DisparkData;
}

namespace game::view::dispark {

class DisparkRender;

// Function unlocking for the whole client: whether a function is open (by stage progress, the highest
// hero level and the state the server keeps), the new markers on the registered anchors, the popup
// queue of newly met functions and the reports to the server.
class DisparkControl {
public:
    static constexpr const char* ICON_NAME = "hoseDisparkIcon";
    static constexpr const char* ICON_TEXTURE = "ui_renwu_new1";
    // Language key of the tip for a function that no threshold can open (no row, or a row without any).
    static constexpr const char* CLOSED_TIP = "functionWait";

    static std::shared_ptr<DisparkControl> instance();
    // Anchor name to control; the screens put their anchors in, the controller never takes them out.
    inline static std::map<std::string, std::weak_ptr<engine::DisplayObjectContainer>> dicDisplay;
    inline static std::vector<engine::Ptr<DisparkRender>> disparkList;

    // What the open test decided, with the tip it showed (empty when open).
    struct Decision {
        bool open = false;
        std::string tip;
    };
    // The decision without showing anything.
    static Decision decide(std::uint32_t id);
    // Whether the condition of the row holds by progress and hero level alone.
    static bool conditionHolds(const game::data::DisparkData& row);

    bool isOpenHandler(std::uint32_t id);
    void addDisparkHandler(std::uint32_t id);
    void removeDisparkHandler(std::uint32_t id);
    void checkMajorOpen() { check(0); }
    void checkBattleOpen() { check(1); }
    // The statuses of the push 11015 (id, value). An empty list changes nothing.
    void changeStatues(const std::vector<std::pair<int, int>>& list);
    engine::Ptr<engine::Image> getDisparkIcon(std::uint32_t type = 0) const;
    // Sends the status report 11014 without waiting for an answer.
    static void report(std::uint32_t id, std::uint32_t value);

private:
    struct Anchor {
        std::string name;
        float dx = 0, dy = 0;
    };
    // The id's own anchor first, the building label of a tab id second.
    static std::vector<Anchor> anchorsOf(std::uint32_t id);
    static void mark(const Anchor& anchor);
    static bool unmark(const std::string& anchor);
    void check(std::int32_t type);
};

}  // namespace game::view::dispark
