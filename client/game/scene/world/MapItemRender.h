#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::data {
class MainLineData;
}

namespace game::scene::world {

// One page of a chapter map: the chapter's scenery and stage points, painted from the player's progress
// and the stage rows; a tap on a reachable point sends "8_1" with the stage row.
class MapItemRender : public engine::Sprite {
public:
    static constexpr float PAGE_W = 812, PAGE_H = 510;

    void setData(std::shared_ptr<data::MainLineData> chapter);
    const std::shared_ptr<data::MainLineData>& data() const { return chapter_; }
    int index = 0;

    const engine::Ptr<engine::Sprite>& layout() const { return layout_; }
    // The chapter-name field on the page's title bar.
    const engine::Ptr<engine::TextField>& pointname() const { return pointname_; }
    engine::Ptr<engine::DisplayObject> point(std::int32_t id) const;
    const engine::Ptr<engine::DisplayObject>& marker() const { return marker_; }
    void repaint();
    // The tap handler, by the tapped control's point name ("point_<id>").
    void tapPoint(const std::string& pointName);
    void dispose() override;

private:
    // The chapter's drawn layout (Map_world_<id>Base) where its layout file exists, else the points at
    // their rows' own positions.
    void buildLayout();
    void buildStandInLayout();
    // A row and a layout point that disagree are logged once per page, naming both.
    void report(const std::string& key, const std::string& message);
    void checkLayoutPoints();
    // A layout point without a stage row looks locked.
    void paintUnreachable(const engine::Ptr<engine::DisplayObject>& control);
    void placeMarker(const engine::Ptr<engine::DisplayObject>& control);

    std::shared_ptr<data::MainLineData> chapter_;
    engine::Ptr<engine::Sprite> layout_;
    engine::Ptr<engine::TextField> pointname_;
    engine::Ptr<engine::DisplayObject> marker_;
    std::set<const engine::DisplayObject*> wired_;
    std::set<std::string> reported_;
};

}  // namespace game::scene::world
