#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/game/scene/world/MapItemRender.h"
#include "client/game/view/viewBase/MainMapDialogBase.h"
#include "engine/display/TouchEvent.h"

namespace game::data {
class MainLineData;
}

namespace game::scene::world {

// A chapter map: one page per chapter row in a clipped vertical column, paged by a swipe or the arrows,
// with the index strip kept in step and the stage panel laid over the map on "8_1".
class MapBase : public view::viewBase::MainMapDialogBase {
public:
    static constexpr float PITCH = 510;
    static constexpr double SLIDE = 0.3, BOUNCE = 0.1, SWIPE_TIME = 1000;
    static int swipeDistance();

    void init() override;
    void addListenerHandler() override;
    void show() override;
    // Leaving the stage resumes the town when no close function will.
    void hide() override;
    void dispose() override;
    // "up": the next chapter; "down": the previous one.
    virtual void changePage(const std::string& type);

    int index() const { return index_; }
    bool isMoving() const { return moving_; }
    const std::vector<engine::Ptr<MapItemRender>>& pages() const { return pages_; }
    const engine::Ptr<engine::Sprite>& pageContainer() const { return container_; }
    std::vector<std::shared_ptr<data::MainLineData>> lineDatas;
    // The class name the index strip is told ("MainMapDialog" for the main line).
    virtual std::string mapKind() const = 0;
    void openStage(std::shared_ptr<data::MainLineData> row);
    void closeStage();

protected:
    int index_ = 0;

private:
    void onTouch(engine::TouchEvent& event);
    void onStageTapped(engine::Event& event);
    void onArrow(engine::Event& event);
    void onPanelClose(engine::Event& event);
    void repaintStrip();
    // The arrows keep to the top and bottom edges of the map but step aside from the shown chapter's
    // title bar, which the chapter's layout may put at either edge.
    void placeArrows();
    void slide(float to, int hideIndex);
    void bounce(float by);

    engine::Ptr<engine::Sprite> clip_, container_;
    std::vector<engine::Ptr<MapItemRender>> pages_;
    float arrowX_ = 0;
    bool moving_ = false;
    bool pressed_ = false;
    float pressY_ = 0;
    double pressTime_ = 0;
};

}  // namespace game::scene::world
